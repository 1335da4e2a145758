#!/usr/bin/python3
"""What a screen reader reads of the program, read the way it reads it: through AT-SPI, the
desktop's accessibility bus, from the program as it is built, running on its own display.
arvore_atspi.sh gives it the display, the buses and a folder of its own.

Usage: arvore_atspi.py PROGRAM CHECK
  painel       the draw simulator's run panel: what it shows is in the window's tree, what it
               hides is not, and its text with the focus on it is none of the window's loose texts
  sorteios     the statistics window's draw list: its lines on screen, its table of every draw,
               also under the advanced filter
  verificador  the ticket checker: nothing that shows is drawn over a control a person clicks
Exit: 0 when the check holds, 1 when it does not (what failed goes to stderr).

The program is driven through the bridge too: buttons and check boxes by their actions. Only
the list is scrolled with the mouse wheel (xdotool), as its scroll bar is no part of its tree.
Every expected state is waited for, up to a limit, and read again until it holds."""
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, Gio, GLib

LIMITE = 30          # seconds for any one state to come
SALTAR = 77          # what ctest takes as "skipped"


class Falha(Exception):
    pass


def ler(f, pordefeito=None):
    """f(), or pordefeito when the object asked about is gone or the bridge does not answer."""
    try:
        return f()
    except (GLib.GError, RuntimeError, AttributeError, LookupError, ValueError):
        return pordefeito


def esperar(o_que, f, limite=LIMITE, ate_assentar=False):
    """Reads f() until it is true; its value, or a failure naming what did not come. With
    ate_assentar, what f finds wrong (a Falha) may still change, as the window does while it
    scrolls: f is read until it holds, the same twice running, and what it last found wrong is
    the failure."""
    fim = time.monotonic() + limite
    errado, anterior = None, None
    while True:
        try:
            v = ler(f)
        except Falha as e:
            if not ate_assentar:
                raise
            errado, v = e, None
        if v and (not ate_assentar or v == anterior):
            return v
        anterior = v
        if time.monotonic() > fim:
            raise errado or Falha(f'{o_que}: not so after {limite} s')
        time.sleep(0.1)


def filhos(o):
    return [c for c in ler(lambda: list(o), []) if c is not None]


def mostra(o):
    return bool(ler(lambda: o.getState().contains(pyatspi.STATE_SHOWING)))


def papel(o):
    return ler(o.getRoleName, '')


def nome(o):
    return ler(lambda: o.name, '') or ''


def extensao(o):
    """(x, y, width, height) on the screen."""
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def dentro(a, b):
    return b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3]


def cruzam(a, b):
    return (min(a[0] + a[2], b[0] + b[2]) > max(a[0], b[0]) and
            min(a[1] + a[3], b[1] + b[3]) > max(a[1], b[1]))


def descendentes(o, so_a_mostrar=True):
    """Everything under o that shows (or everything), in the tree's order (a window's children
    in the order they are stacked, the last on top). A list's lines and a combo's drop-down are
    left to their own checks."""
    for c in filhos(o):
        if so_a_mostrar and not mostra(c):
            continue
        yield c
        if papel(c) not in ('list', 'combo box', 'table', 'menu bar'):
            yield from descendentes(c, so_a_mostrar)


def achar(raiz, p, n, inicio=False):
    """The showing descendant of role p named n (or whose name starts with n), or None."""
    for c in descendentes(raiz):
        if papel(c) == p and (nome(c).startswith(n) if inicio else nome(c) == n):
            return c
    return None


def agir(o, *acoes):
    """Does the first of acoes that o offers."""
    a = o.queryAction()
    nomes = [a.getName(i) for i in range(a.nActions)]
    for n in acoes:
        if n in nomes:
            try:
                a.doAction(nomes.index(n))
            except GLib.GError as e:
                # A reader waits on the answer: a window the action opens must not hold it back.
                raise Falha(f'{papel(o)} "{nome(o)}": no answer to "{n}" ({e.message})') from None
            return
    raise Falha(f'{papel(o)} "{nome(o)}" offers {nomes}, none of {list(acoes)}')


def soltos(janela):
    """The texts a reader reads out with a window as it turns active, before the control with the
    focus: its loose texts, the labels on view in no relation (that label nothing)."""
    return [nome(c) for c in descendentes(janela)
            if papel(c) in ('label', 'static') and not ler(c.getRelationSet, [])]


def premir(raiz, n):
    """Presses the showing button n, once it shows."""
    agir(esperar(f'button "{n}" shows', lambda: achar(raiz, 'push button', n)), 'Press')


class Programa:
    """The program in the current folder, and its application on the accessibility bus."""

    def __init__(self, caminho):
        self.processo = subprocess.Popen([caminho], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        ambiente = pyatspi.Registry.getDesktop(0)

        def app():
            return next((a for a in filhos(ambiente) if ler(a.get_process_id) == self.processo.pid), None)

        try:
            self.app = esperar('the program is on the accessibility bus', app, 2 * LIMITE)
        except Falha as f:
            apps = [f'{nome(a)} ({ler(a.get_process_id)})' for a in filhos(ambiente)]
            vivo = self.processo.poll() is None
            self.fechar()
            raise Falha(f'{f}; the program (pid {self.processo.pid}) {"runs" if vivo else f"ended, code {self.processo.returncode}"}, '
                        f'the bus has: {", ".join(apps) or "nothing"}') from None
        except BaseException:
            self.fechar()
            raise
        # What the bridge says is read each time it is asked: nothing is taken from a cache that
        # only events we do not listen to would keep up to date.
        Atspi.Accessible.set_cache_mask(self.app, Atspi.Cache.NONE)

    def fechar(self):
        if self.processo.poll() is None:
            self.processo.kill()
        self.processo.wait()

    def janela(self, inicio):
        """The showing window whose title starts with inicio."""
        try:
            return esperar(f'window "{inicio}..." shows', lambda: next(
                (j for j in filhos(self.app) if mostra(j) and nome(j).startswith(inicio)), None))
        except Falha as f:
            abertas = [f'{papel(j)} "{nome(j)}"' for j in filhos(self.app) if mostra(j)]
            raise Falha(f'{f}; showing: {", ".join(abertas)}') from None

    def concordar(self):
        """Ticks "Concordo com as Condições de Utilização!" on the start window."""
        inicio = self.janela('Lumevanta 5+2 Versão')
        caixa = esperar('the terms check box', lambda: achar(inicio, 'check box', 'Concordo com as Condições de Utilização!'))
        agir(caixa, 'Toggle', 'Press')
        esperar('the terms check box is checked', lambda: caixa.getState().contains(pyatspi.STATE_CHECKED))
        return inicio


# The draw simulator's run panel.

def painel(p):
    premir(p.concordar(), 'Sistemas')
    premir(p.janela('Lumevanta 5+2 - Módulo Sistemas'), 'Simular Sorteios')
    j = p.janela('Lumevanta 5+2 - Módulo Simulador')
    esperar('the simulator has its draws and bets', lambda: achar(j, 'push button', 'Verificar Acertos das Apostas Simples'))
    # Hidden, the panel and its buttons are not in the tree at all.
    for c in descendentes(j, so_a_mostrar=False):
        if nome(c) in ('Simular', 'Fechar esta janela') or papel(c) == 'panel':
            raise Falha(f'{papel(c)} "{nome(c)}" is in the tree while the run panel is away')

    def no_painel(*botoes, texto):
        """The showing panel that holds the label with texto and the buttons, all inside it."""
        for c in descendentes(j):
            if papel(c) != 'panel':
                continue
            dentro_dele = list(descendentes(c))
            e = extensao(c)
            rotulo = [d for d in dentro_dele if papel(d) == 'label' and texto in nome(d)]
            achados = [d for d in dentro_dele if papel(d) == 'push button' and nome(d) in botoes]
            if rotulo and len(achados) == len(botoes) and all(dentro(extensao(d), e) for d in rotulo + achados):
                return c
        return None

    premir(j, 'Verificar Acertos das Apostas Simples')
    caixa = esperar('the run panel shows its question, "Simular" and "Fechar esta janela"',
                    lambda: no_painel('Simular', 'Fechar esta janela', texto='É isto que você quer fazer?'))
    texto = next(d for d in descendentes(caixa) if 'É isto que você quer fazer?' in nome(d))
    # The confirmation is read where the focus lands, once: a reader that reads the window as it
    # turns active (a message box closing over it) reads its loose texts, then the focus.
    esperar('the confirmation has the focus', lambda: texto.getState().contains(pyatspi.STATE_FOCUSED))
    if any('É isto que você quer fazer?' in n for n in soltos(j)):
        raise Falha('the confirmation, with the focus on it, is also one of the window\'s loose texts: read twice')
    fechar = achar(caixa, 'push button', 'Fechar esta janela')
    # "Simular": the panel asks to wait a moment with its buttons hidden, then runs 100 draws x
    # 100 bets and shows its report and its buttons again. While the text says to wait (read
    # before and after), "Fechar esta janela" is no child of the panel: during the run itself
    # the button is there, as "Interromper!". (A run of 100 x 100 bets is over too soon to
    # be read.)
    espera = 'A preparar a simulação. Aguarde um momento'
    premir(caixa, 'Simular')
    vistas = 0

    def sem_botoes_na_espera():
        nonlocal vistas
        if espera not in nome(texto):
            return vistas > 0
        dentro_dele = list(descendentes(caixa, so_a_mostrar=False))
        if espera not in nome(texto):
            return vistas > 0
        vistas += 1
        if fechar in dentro_dele:
            raise Falha('"Fechar esta janela" is in the tree while the panel hides it')
        return False

    try:
        esperar('the panel asks to wait, then runs', sem_botoes_na_espera)
    except Falha:
        if vistas == 0 and no_painel('Simular', 'Fechar esta janela', texto='Simulação de 100 sorteios do Euromilhões'):
            raise Falha('the wait went by unseen') from None
        raise
    esperar('the panel shows the report, "Simular" and "Fechar esta janela"',
            lambda: no_painel('Simular', 'Fechar esta janela', texto='Simulação de 100 sorteios do Euromilhões'))
    premir(caixa, 'Fechar esta janela')
    esperar('the panel and its buttons leave the tree', lambda: not achar(j, 'push button', 'Fechar esta janela') and
            not any(papel(c) == 'label' and 'Simulação de 100 sorteios' in nome(c) for c in descendentes(j)))


# The statistics window's list of draws.

def linha_do_sorteio(n):
    return f'{n:04d} - '


def resumo(vista):
    """The lines drawn and the current line, by their draw's number."""
    linhas, atual = vista
    return f'lines {linhas[0][:4]}..{linhas[-1][:4]} drawn, {atual[:4]} current'


def sorteios(p):
    premir(p.concordar(), 'Analisar Sorteios')
    j = p.janela('Lumevanta 5+2 - Módulo Estatísticas')
    lista = esperar('the list "Sorteios" shows', lambda: achar(j, 'list', 'Sorteios'))
    tabela = lista.queryTable()
    esperar('the list holds every draw', lambda: tabela.nRows == 790)

    def linhas():
        """The list's children as (name, extents, current), and its own extents."""
        e = extensao(lista)
        return [(nome(c), extensao(c), c.getState().contains(pyatspi.STATE_SELECTED)) for c in filhos(lista)], e

    def linhas_a_vista():
        """The lines drawn, checked against what the list hands over: the lines inside its
        extents, in order, one draw after the other, filling it from top to bottom (whole
        lines), and besides them only the current line."""
        ls, e = linhas()
        vistas = [l for l in ls if dentro(l[1], e)]
        fora = [l for l in ls if not dentro(l[1], e)]
        if len(fora) > 1 or (fora and not fora[0][2]):
            raise Falha(f'lines outside the list that are not its current line: {[l[0] for l in fora]}')
        if not vistas:
            raise Falha('no line of the list is drawn')
        numeros = [int(l[0][:4]) for l in vistas]
        if numeros != list(range(numeros[0], numeros[0] + len(numeros))):
            raise Falha(f'the lines drawn are not one draw after another: {numeros}')
        altura = vistas[0][1][3]
        if vistas[0][1][1] > e[1] + altura or vistas[-1][1][1] + 2 * altura < e[1] + e[3]:
            raise Falha(f'the lines handed over ({numeros[0]}..{numeros[-1]}) do not fill the list '
                        f'{e}: {vistas[0][1]} .. {vistas[-1][1]}')
        atuais = [l[0] for l in ls if l[2]]
        if len(atuais) != 1:
            raise Falha(f'the list has {len(atuais)} current lines: {atuais}')
        # What the bridge finds at the centre of each line drawn is that line.
        comp = lista.queryComponent()
        for n, (x, y, w, h), _ in vistas:
            c = comp.getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
            if c is None or nome(c) != n:
                raise Falha(f'at the centre of "{n}" the list has "{nome(c) if c else None}"')
        return [l[0] for l in vistas], atuais[0]

    vistas, atual = esperar('the list hands over its lines', linhas_a_vista, ate_assentar=True)
    if not atual.startswith(linha_do_sorteio(790)) or atual not in vistas:
        raise Falha(f'the list opens on "{atual}", not on the last draw, in view')
    # The wheel over the list: the lines drawn change, the current line stays and still is a
    # child, now outside the list.
    ls, e = linhas()
    subprocess.run(['xdotool', 'mousemove', str(e[0] + e[2] // 2), str(e[1] + e[3] // 2),
                    'click', '--repeat', '10', '4'], check=True)
    depois, atual_depois = esperar('the lines handed over follow the wheel', lambda: (
        lambda v: v if v[0][0] != vistas[0] else None)(linhas_a_vista()), ate_assentar=True)
    if atual_depois != atual or atual in depois:
        raise Falha(f'after the wheel the current line is "{atual_depois}", drawn: {atual in depois}')
    if int(depois[0][:4]) >= int(vistas[0][:4]):
        raise Falha(f'the wheel up showed {depois[0]} after {vistas[0]}')

    def ler_tabela(onde):
        """Reads rows 0, 700 and 789 of the list's table; the list's current line and the
        lines it shows stay as they were."""
        antes = linhas_a_vista()
        if tabela.nRows != 790 or tabela.nColumns != 1:
            raise Falha(f'{onde}: the table has {tabela.nRows} rows and {tabela.nColumns} columns')
        for linha in (0, 700, 789, 350):
            c = tabela.getAccessibleAt(linha, 0)
            if c is None or not nome(c).startswith(linha_do_sorteio(linha + 1)):
                raise Falha(f'{onde}: row {linha} reads "{nome(c) if c else None}"')
        primeira = nome(tabela.getAccessibleAt(0, 0))
        if primeira != '0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09':
            raise Falha(f'{onde}: the first draw reads "{primeira}"')
        depois = linhas_a_vista()
        if depois != antes:
            raise Falha(f'{onde}: reading the table moved the list: {resumo(antes)}, then {resumo(depois)}')

    ler_tabela('the statistics window')
    # The advanced filter stands over the window, modal; the list still answers.
    antes = filhos(p.app)
    premir(j, 'Filtro Avançado')
    filtro = esperar('the advanced filter opens', lambda: next(
        (w for w in filhos(p.app) if mostra(w) and w not in antes and achar(w, 'push button', 'Mostrar Chaves da bola')), None))
    ler_tabela(f'under "{nome(filtro)}"')


# The ticket checker: nothing drawn over a control a person clicks.

CLICAVEIS = ('push button', 'check box', 'radio button', 'toggle button', 'combo box', 'text', 'list')
CONTENTORES = ('filler', 'panel', 'frame', 'dialog', 'window', 'scroll pane', 'page tab list')


def verificador(p):
    premir(p.concordar(), 'Verificar Apostas')
    j = p.janela('Lumevanta 5+2 - Módulo Correção de Boletins')
    esperar('the checker shows "Abrir Ficheiro"', lambda: achar(j, 'push button', 'Abrir Ficheiro'))
    todos = list(descendentes(j))
    vistos = 0
    for i, c in enumerate(todos):
        if papel(c) not in CLICAVEIS:
            continue
        vistos += 1
        ec = extensao(c)
        antepassados = []
        a = ler(lambda: c.parent)
        while a is not None and a != j:
            antepassados.append(a)
            a = ler(lambda: a.parent)
        # Whatever comes after it in the tree is stacked over it: a panel, or a control that
        # holds no others. (A window's client area holds everything.)
        for o in todos[i + 1:]:
            if o in antepassados or (papel(o) in CONTENTORES and papel(o) != 'panel'):
                continue
            if cruzam(ec, extensao(o)):
                raise Falha(f'{papel(c)} "{nome(c)}" {ec} is covered by {papel(o)} "{nome(o)}" {extensao(o)}')
    if vistos < 20:
        raise Falha(f'only {vistos} controls to click in the checker')


CHECKS = {'painel': painel, 'sorteios': sorteios, 'verificador': verificador}


def a11y_bus():
    """Whether the session bus has the accessibility bus's launcher."""
    sessao = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    r = sessao.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'NameHasOwner',
                         GLib.Variant('(s)', ('org.a11y.Bus',)), GLib.VariantType('(b)'), 0, -1, None)
    return r.unpack()[0]


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CHECKS:
        print(__doc__, file=sys.stderr)
        return 2
    # A TERM (ctest's timeout) ends the program too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        esperar('the accessibility bus', a11y_bus, 20)
    except Falha as f:
        print(f'SKIPPED: {f}', file=sys.stderr)
        return SALTAR
    inicio = time.monotonic()
    p = None
    try:
        p = Programa(sys.argv[1])
        CHECKS[sys.argv[2]](p)
    except Falha as f:
        fim = p.processo.poll() if p else None
        print(f'FAILED {sys.argv[2]}: {f}' + (f' (the program ended, code {fim})' if fim is not None else ''),
              file=sys.stderr)
        return 1
    finally:
        if p:
            p.fechar()
    print(f'{sys.argv[2]}: held ({time.monotonic() - inicio:.1f} s)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
