#!/usr/bin/env bash
# Checks the layering of src/: platform includes only itself, common only platform, and a
# subsystem only platform, common, itself and the subsystems whose windows it opens.
# Prints every include that breaks the rule and fails when there is one.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"

declare -A portas=(
  [platform]=""
  [common]="platform"
  [start]="platform common statistics generator ticket_check agenda_links"
  [statistics]="platform common history_filters"
  [history_filters]="platform common"
  [generator]="platform common ticket_check key_filter repeat_group_filters simulator probability"
  [key_filter]="platform common"
  [repeat_group_filters]="platform common ticket_check"
  [ticket_check]="platform common"
  [simulator]="platform common"
  [probability]="platform common"
  [agenda_links]="platform common simulator probability"
  [app]="platform common start"
)

falhas=0
for pasta in "$raiz"/src/*/; do
  modulo="$(basename "$pasta")"
  if [[ ! -v "portas[$modulo]" ]]; then
    echo "src/$modulo: folder with no layering rule (add it to tools/camadas.sh)"
    falhas=1
    continue
  fi
  permitidos=" $modulo ${portas[$modulo]} "
  while IFS= read -r achado; do
    [ -n "$achado" ] || continue
    ficheiro="${achado%%:*}"
    resto="${achado#*:}"
    linha="${resto%%:*}"
    alvo="$(sed -E 's/^[^"]*"([^/"]+)\/.*$/\1/' <<<"${resto#*:}")"
    if [[ "$permitidos" != *" $alvo "* ]]; then
      echo "${ficheiro#"$raiz"/}:$linha: $modulo includes $alvo"
      falhas=1
    fi
  done < <(grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$pasta" || true)
done
if [ "$falhas" -eq 0 ]; then echo "layering: ok"; fi
exit "$falhas"
