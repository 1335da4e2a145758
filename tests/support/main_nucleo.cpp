// The main of test programs without windows: a QCoreApplication, no GUI platform.
#include <QCoreApplication>

#include "support/nucleo.h"

namespace {
class Ouvinte : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override { harness::iniciar_nucleo(); }
  void OnTestEnd(const ::testing::TestInfo &) override { harness::terminar_nucleo(); }
};
}  // namespace

int main(int argc, char **argv) {
  harness::instalar_mensagens_qt();
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Ouvinte);
  return RUN_ALL_TESTS();
}
