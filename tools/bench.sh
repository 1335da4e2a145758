#!/usr/bin/env bash
# Builds the benchmark preset (build-bench/), runs every benchmark program three times over
# (Google Benchmark's repetitions, medians only) and prints each median beside its budget
# from bench/orcamentos.tsv. It judges nothing: the exit status says only whether the build
# and the runs worked. Figures taken while other work loads the machine are upper bounds.
# Usage: tools/bench.sh [regex of benchmark names, as --benchmark_filter takes it]
# BENCH_REPETICOES=n changes the number of runs (3).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
filtro="${1:-.}"
repeticoes="${BENCH_REPETICOES:-3}"
cd "$raiz"

lancador=()
if command -v ccache >/dev/null; then lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset bench "${lancador[@]}" >/dev/null
cmake --build build-bench -j "$(nproc)"

saidas="$(mktemp -d)"
trap 'rm -rf "$saidas"' EXIT
export QT_QPA_PLATFORM=offscreen
echo "Carga da máquina: $(cut -d' ' -f1-3 /proc/loadavg)"
for p in build-bench/bench/bench_*; do
  [ -f "$p" ] && [ -x "$p" ] || continue
  n="$(basename "$p")"
  echo "A correr $n..."
  "$p" --benchmark_filter="$filtro" --benchmark_repetitions="$repeticoes" \
    --benchmark_report_aggregates_only=true --benchmark_out="$saidas/$n.json" \
    --benchmark_out_format=json >"$saidas/$n.log" 2>&1 || {
    cat "$saidas/$n.log"
    exit 1
  }
done
echo "Carga da máquina: $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$raiz/bench/orcamentos.tsv" "$saidas" <<'PY'
import csv, glob, json, os, sys

tabela, pasta = sys.argv[1], sys.argv[2]
por_segundo = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
por_taxa = {"/s": 1.0, "k/s": 1e3, "M/s": 1e6}

# The medians: (program, benchmark) -> {"tempo": seconds, counter: value}.
medidas = {}
for f in sorted(glob.glob(os.path.join(pasta, "*.json"))):
    programa = os.path.basename(f)[:-5]
    try:  # a program none of whose benchmarks the filter names writes nothing
        with open(f) as e:
            dados = json.load(e)
    except ValueError:
        continue
    for b in dados.get("benchmarks", []):
        if b.get("aggregate_name", "median") != "median" or b.get("error_occurred"):
            continue
        nome = b["run_name"].split("/")[0]
        m = {k: v for k, v in b.items() if isinstance(v, (int, float)) and k not in
             ("real_time", "cpu_time", "iterations", "repetitions", "repetition_index", "threads",
              "family_index", "per_family_instance_index", "aggregate_unit")}
        m["tempo"] = b["real_time"] * por_segundo[b["time_unit"]]
        medidas[(programa, nome)] = m

def em_unidade(medida, valor, unidade):
    if unidade in por_taxa:
        return valor / por_taxa[unidade]
    if medida != "tempo":  # a counter in its own scale
        valor = valor if medida.startswith("s_") else valor * 1e-3 if medida.endswith("_ms") else valor
    return valor / por_segundo[unidade]

def numero(v):
    return f"{v:,.3g}".replace(",", " ").replace(".", ",") if v < 1000 else f"{v:,.0f}".replace(",", ".")

linhas, vistos = [], set()
with open(tabela, newline="") as e:
    for r in csv.DictReader((l for l in e if not l.startswith("#")), delimiter="\t"):
        chave = (r["programa"], r["benchmark"])
        if chave not in medidas:
            continue
        vistos.add(chave)
        m = medidas[chave]
        orcamento = float(r["orcamento"])
        if r["medida"] not in m:
            linhas.append((r["programa"], r["benchmark"], r["medida"], "-", "", "medida em falta"))
            continue
        v = em_unidade(r["medida"], m[r["medida"]], r["unidade"])
        dentro = v <= orcamento if r["sentido"] == "<=" else v >= orcamento
        linhas.append((r["programa"], r["benchmark"], r["medida"], f"{numero(v)} {r['unidade']}",
                       f"{r['sentido']} {numero(orcamento)} {r['unidade']}", "ok" if dentro else "FORA"))
for chave in sorted(medidas):
    if chave not in vistos:
        t = medidas[chave]["tempo"]
        u = "ns" if t < 1e-6 else "us" if t < 1e-3 else "ms" if t < 1 else "s"
        linhas.append((chave[0], chave[1], "tempo", f"{numero(t / por_segundo[u])} {u}", "-", "sem orçamento"))

cab = ("programa", "benchmark", "medida", "mediana", "orçamento", "")
largura = [max(len(l[i]) for l in linhas + [cab]) for i in range(len(cab))]
for l in [cab] + linhas:
    print("  ".join(c.ljust(largura[i]) for i, c in enumerate(l)).rstrip())
fora = sum(1 for l in linhas if l[5] == "FORA")
print(f"\n{len(linhas)} medidas, {fora} fora do orçamento.")
PY
