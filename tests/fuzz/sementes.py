#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into tests/fuzz/corpus/<target>/.

Seeds are real-looking key files in every layout the program accepts, with CR LF and LF-only
line ends, a file with the five-line trailer, Windows-1252 accents and an empty file, plus
a few numbers and patterns for the formats. Regression inputs kept in the same folders
(files named regressao-*) are not touched. Run from anywhere: python3 tests/fuzz/sementes.py
"""
import os
import struct

AQUI = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(AQUI, "corpus")

SORTEIOS = [
    "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09",
    "0002 - 2004/002 - 20-02-2004 - 07-13-39-47-50 + 02+05",
    "0003 - 2004/003 - 27-02-2004 - 14-18-19-31-37 + 04+05",
    "0004 - 2004/004 - 05-03-2004 - 04-07-33-37-39 + 01+05",
]
CHAVES = ["16-29-32-36-41 + 07+09", "07-13-39-47-50 + 02+05", "01-02-03-04-05 + 06+07", "99-99-99-99-99 + 99+99"]
RAPIDAS = ["16 29 32 36 41 + 07 09", "07 13 39 47 50 + 02 05", "01 02x03 04 05 + 06?07"]
COM_ESPACOS = ["16 29 32 36 41+07 09", "07 13 39 47 50+02 05"]
SO_NUMEROS = ["16 29 32 36 41", "07 13 39 47 50"]
REJEITADAS = ["16-29-32-36-41", "16-29 32-36-41 + 07+09", "16-29-32-36-41 + 07+09 ", "16-29-32-36-41+07+09",
              "16-29-32-36-41 + 07 09"]
RODAPE = ["", "Ficheiro criado pelo Lumevanta 5+2 - www.lumevanta.pt, 17-04-2015 21:05:09", "",
          "www.lumevanta.pt/euromilhoes", "suporte@lumevanta.pt"]
CABECALHO = ["", "Correção de Apostas efetuada em 17-04-2015 21:05:09",
             "Ficheiro de Apostas: boletim.txt - Chave sorteada: 16-29-32-36-41 + 07+09", ""]


def ficheiro(linhas, fim="\r\n", final=True):
    texto = fim.join(linhas) + (fim if final and linhas else "")
    return texto.encode("cp1252")


def ficheiros_de_chaves():
    return {
        "sorteios-crlf.txt": ficheiro(SORTEIOS),
        "sorteios-lf.txt": ficheiro(SORTEIOS, "\n"),
        "chaves-crlf.txt": ficheiro(CHAVES),
        "chaves-lf-sem-fim.txt": ficheiro(CHAVES, "\n", final=False),
        "jogo-rapido.txt": ficheiro(RAPIDAS),
        "chaves-20.txt": ficheiro(COM_ESPACOS),
        "chaves-14.txt": ficheiro(SO_NUMEROS),
        "rejeitadas.txt": ficheiro(REJEITADAS),
        "com-rodape.txt": ficheiro(["Chaves geradas", ""] + CHAVES + RODAPE),
        "acentos-cp1252.txt": ficheiro(CABECALHO + CHAVES[:2] + ["Prémio: 15.000.000,00€ – “ótimo”"]),
        "misturado.txt": b"\r\n\n" + SORTEIOS[0].encode() + b"\r\n" + CHAVES[1].encode() + b"\nx\ry\r\n\r\r\n"
                         + SO_NUMEROS[0].encode() + b"\r",
        "vazio.txt": b"",
    }


def escrever(alvo, nome, dados):
    pasta = os.path.join(CORPUS, alvo)
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, nome), "wb") as f:
        f.write(dados)


def main():
    chaves = ficheiros_de_chaves()
    for nome, dados in chaves.items():
        escrever("leitura", nome, dados)
        # The key target reads its maximum number of keys from the first byte.
        escrever("chaves", nome, b"\x07" + dados)
    escrever("chaves", "maximo-2.txt", b"\x02" + chaves["com-rodape.txt"])

    # Formats: value, a value below 1e15 (int64 and a power of ten), the pattern's index,
    # date fields, then text.
    def formato(v, inteiro, casas, padrao, data, texto):
        return struct.pack("<dqBB", v, inteiro, casas, padrao) + data + texto.encode("cp1252")

    data = struct.pack("<H", 2014) + bytes([3, 16, 21, 5, 9])
    meia_noite = struct.pack("<H", 2014) + bytes([3, 16, 0, 0, 0])
    casos = {
        "dinheiro": formato(15000000.0, 49536814, 2, 9, data, "##,##0.00€"),
        "percentagem": formato(79 / 790, 2, 3, 6, data, "0.00%"),
        "empate": formato(0.125, 1005, 3, 7, meia_noite, "0.0 %"),
        "grande": formato(1.2345678901234567e20, 999999999999999, 0, 4, data, "###,###,##0"),
        "negativo": formato(-2.5, -25, 1, 3, data, "00000"),
        "val-lixo": formato(0.0, 0, 0, 0, data, "12abc"),
        "val-espacos": formato(1e15, 1, 0, 5, data, "  - 1 2 . 5 d 2"),
        "val-expoente": formato(4.9e-324, 7, 19, 8, data, "1e400"),
        "val-pequeno": formato(2.2250738585072014e-308, 7, 19, 10, data, "1.5E-999 x"),
        "maior-double": formato(-1.7976931348623157e308, 0, 0, 6, data, "1,040%"),
        "padrao-literal": formato(0.25, 12345, 2, 1, data, "R$ #.##0,00 EUR"),
    }
    for nome, dados in casos.items():
        escrever("formatos", nome, dados)

    # Agenda: indexes of year, month and day, today (days after 01-01-2014), the length of
    # the new reminder's text in UTF-16 units, that text, then the bytes of "alertas.dat".
    def agenda(ano, mes, dia, hoje, texto, ficheiro):
        t = texto.encode("utf-16-le", "surrogatepass")
        return bytes([ano, mes, dia]) + struct.pack("<HH", hoje, len(t) // 2) + t + ficheiro

    alertas = ["2015-04-17 - Verificar a chave do sorteio", "2014-12-31 - Renovar a sociedade",
               "2030-12-31 - Guarde aqui os Alertas e Lembretes que precisar.", "2015-01-02 - último prémio: 15.000.000,00€"]
    escrever("agenda", "alertas-crlf", agenda(1, 3, 16, 470, "comprar boletim", ficheiro(alertas)))
    escrever("agenda", "alertas-lf", agenda(16, 11, 30, 6000, "linha\r\nquebrada\u2028aqui", ficheiro(alertas, "\n")))
    escrever("agenda", "alertas-cr-no-meio", agenda(0, 0, 0, 0, "ß", b"2015-04-17 - a\rb\r\n\r\nsem data\r\nx"))
    escrever("agenda", "alertas-vazio", agenda(5, 5, 5, 100, "", b""))
    escrever("agenda", "alertas-maiusculas", agenda(2, 2, 2, 800, "\ud800x" + "a" * 600,
                                                     ficheiro(["b", "B", "a", "A", "ª", "Ä", "ä", "2015"])))

    # Key-file filter: kind, mode, a key's seven fields, a pattern range (a byte, then 16 bits),
    # then the box's text.
    def filtragem(tipo, manter, texto):
        return bytes([tipo, manter, 16, 29, 32, 36, 41, 7, 9, 15]) + struct.pack("<H", 240) + texto.encode("cp1252")

    for tipo, texto in [(0, "015-240"), (1, "01-46"), (6, "01-46"), (10, "04-49"), (0, "1E2-240"), (0, "100-5d1"),
                        (5, "1.5-2.5"), (3, " 7 -45"), (0, "-15-+40"), (8, "&H1-46"), (2, "")]:
        escrever("filtragem", "%02d-%s" % (tipo, texto.replace(" ", "_") or "vazio"), filtragem(tipo, tipo % 2, texto))

    # Simulator: the key files, and typed counts.
    for nome, dados in chaves.items():
        escrever("simulador", nome, dados)
    for i, texto in enumerate(["9999", "1e4", "0", "12.5", "&H10", " 1 0", "1d3", "-7", "10000"]):
        escrever("simulador", "contagem-%d" % i, texto.encode("cp1252"))

    # Probability window: the seven boxes of the fixed key, then N and K, one per line.
    for i, caixas in enumerate([["16", "29", "32", "36", "41", "07", "09", "50", "5"],
                                ["&HF", "&o7", "1 2", "50.4", "49.5", "11", "1", "11", "2"],
                                ["5", "05", "3", "4", "6", "1", "2", "0", "0"],
                                ["1", "2", "3", "4", "50.6", "2", "2", "-9", "99"],
                                ["1e1", "2d1", "3", "4", "5", "11.5", "1", "99", "98"],
                                ["", "x", "&H", "&", "0.5", "12", "1", "5", "9"]]):
        escrever("probabilidades", "caixas-%d" % i, "\n".join(caixas).encode("cp1252"))

    # History filters: row, item, figure, free item flag; then the item's own text (when free),
    # the two boxes, a key, the fourteen figure texts, then draws.
    figuras = ["Linhas: 4   (2-1-1-1)", "Colunas: 4   (2-1-1-1)", "Terminações: 5   (1-1-1-1-1)",
               "Altos e Baixos: 3-2", "Pares e Impares: 2-3", "Dezenas: 3   (2-2-1)", "Consecutivos: 0   (1-1-1-1-1)",
               "Soma: 154"] + ["%02d" % d for d in (13, 3, 4, 5, 25, 0)]
    for i, (linha, item, minimo, maximo) in enumerate([(0, 1, "1", "46"), (0, 5, "5", "50"), (1, 2, "46", "1"),
                                                       (1, 5, "4", "49"), (2, 0, "240", "15"), (2, 0, "15", "1e3"),
                                                       (3, 3, "5", "0"), (4, 2, "", ""), (0, 0, "6d66", "9")]):
        linhas = ["Bola 3 igual ou maior que ", minimo, maximo, CHAVES[0]] + figuras + SORTEIOS
        escrever("filtro_historico", "linha-%d" % i, bytes([linha, item, i % 7, 0]) + ficheiro(linhas, "\n"))

    # Repeat filter: the range choice, the start key, then a key file.
    for i, (escolha, nome) in enumerate([(2, "chaves-crlf.txt"), (20, "sorteios-lf.txt"), (9, "jogo-rapido.txt"),
                                         (200, "com-rodape.txt"), (0, "misturado.txt")]):
        escrever("repetidos", "escolha-%d" % i, bytes([escolha, i]) + chaves[nome])

    escrever("cp1252", "todos-os-bytes", bytes(range(256)))
    escrever("cp1252", "acentos", "Atenção: ação, é, ü – € “”".encode("cp1252"))
    escrever("cp1252", "utf16", "€ç Ω 𝄞 \ud800".encode("utf-16-le", "surrogatepass"))
    escrever("cp1252", "vazio", b"")

    # File names: UTF-8, Windows-1252, both in one name, broken and overlong sequences, an
    # encoded surrogate, a four-byte character, and a path.
    for nome, dados in [("utf8", "dé ação.txt".encode("utf-8")), ("cp1252", "dé ação €.txt".encode("cp1252")),
                        ("misturado", "é".encode("utf-8") + "é".encode("cp1252") + b".txt"),
                        ("partido", b"d\xc3.txt\xe2\x82"), ("longo", b"\xc0\xaf\xe0\x80\xaf.txt"),
                        ("surrogate", b"\xed\xa0\x80\xed\xbf\xbf"), ("quatro", "🎲.txt".encode("utf-8")),
                        ("caminho", b"pasta\xe7/chaves.txt"), ("pontos", b".."), ("vazio", b"")]:
        escrever("nomes", nome, dados)


if __name__ == "__main__":
    main()
