#include <gtest/gtest.h>

#include <QString>

#include "platform/formatos.h"

namespace {
QString zeros(int n) { return QString(n, QLatin1Char('0')); }
}  // namespace

// Percentages at the top of the double range (found by fuzzing): written in full, not as 0.
TEST(FormatosLimites, HugePercentagesAreWrittenInFull) {
  const std::pair<double, const char *> casos[] = {
      {1e307, "0.00%"},
      {-4.0723907732986835e307, "0.0 %"},
      {1.7976931348623157e308, "0.00 %"},
  };
  const QString esperados[] = {
      "1" + zeros(309) + ",00%",
      "-407239077329868" + zeros(295) + ",0 %",
      "179769313486232" + zeros(296) + ",00 %",
  };
  for (size_t i = 0; i < std::size(casos); ++i)
    EXPECT_EQ(plat::formatar(casos[i].first, casos[i].second).toStdString(), esperados[i].toStdString())
        << casos[i].first;
  EXPECT_EQ(plat::formatar(1e-320, "0.00%"), "0,00%");
}
