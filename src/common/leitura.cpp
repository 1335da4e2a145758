#include "common/leitura.h"

#include <algorithm>
#include <cstring>

#include "platform/cp1252.h"
#include "platform/ficheiros.h"

namespace {

// Walks the bytes once; `receber` gets each line and returns false to stop.
template <typename F>
bool percorrer(const char* dados, qsizetype tamanho, F&& receber) {
    const char* p = dados;
    const char* fim = dados + tamanho;
    while (p < fim) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fim - p)));
        const char* fim_linha = lf ? lf : fim;
        if (fim_linha > p) {  // something stood before the line end
            const char* corte = fim_linha;
            if (lf && corte[-1] == '\r') --corte;  // only the CR of a CR LF is dropped
            QString linha = de_cp1252(p, corte - p);
            if (std::memchr(p, '\r', static_cast<size_t>(corte - p))) linha.replace(QChar(u'\r'), QChar(u' '));
            if (!receber(std::move(linha))) return true;
        }
        if (!lf) break;
        p = lf + 1;
    }
    return false;
}

template <typename Lista>
ResultadoLeitura dividir_em(const QByteArray& bytes, Lista& linhas, std::size_t limite) {
    ResultadoLeitura r;
    r.completo = true;
    if (static_cast<std::size_t>(linhas.size()) >= limite) {
        r.limite_atingido = true;
        return r;
    }
    r.limite_atingido = percorrer(bytes.constData(), bytes.size(), [&](QString&& linha) {
        linhas.push_back(std::move(linha));
        return static_cast<std::size_t>(linhas.size()) < limite;
    });
    return r;
}

template <typename Lista>
bool ler_em(const QString& caminho, Lista& linhas, bool* limite_atingido, std::size_t limite) {
    if (limite_atingido) *limite_atingido = false;
    QByteArray bytes;
    if (!ler_bytes(caminho, bytes)) return false;
    const ResultadoLeitura r = dividir_em(bytes, linhas, limite);
    if (limite_atingido) *limite_atingido = r.limite_atingido;
    return true;
}

}  // namespace

bool dividir_linhas(const char* dados, qsizetype tamanho, const std::function<bool(QString&&)>& receber) {
    return percorrer(dados, tamanho, receber);
}

ResultadoLeitura dividir_linhas(const QByteArray& bytes, std::vector<QString>& linhas, std::size_t limite) {
    const std::size_t estimativa = linhas.size() + static_cast<std::size_t>(bytes.size() / 24) + 16;
    linhas.reserve(std::min(estimativa, limite));
    return dividir_em(bytes, linhas, limite);
}

ResultadoLeitura dividir_linhas(const QByteArray& bytes, QStringList& linhas, std::size_t limite) {
    return dividir_em(bytes, linhas, limite);
}

bool ler_linhas_de_ficheiro(const QString& caminho, std::vector<QString>& linhas, bool* limite_atingido,
                            std::size_t limite) {
    QByteArray bytes;
    if (limite_atingido) *limite_atingido = false;
    if (!ler_bytes(caminho, bytes)) return false;
    const ResultadoLeitura r = dividir_linhas(bytes, linhas, limite);
    if (limite_atingido) *limite_atingido = r.limite_atingido;
    return true;
}

bool ler_linhas_de_ficheiro(const QString& caminho, QStringList& linhas, bool* limite_atingido, std::size_t limite) {
    return ler_em(caminho, linhas, limite_atingido, limite);
}
