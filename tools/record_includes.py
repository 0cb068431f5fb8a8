#!/usr/bin/env python3
"""Keeps every source including the record headers it uses, and no more.

Each record of the World (a row of one of its tables, or one of its working
records) has its own header in shell/ (shell/player_record.h for jogador_,
...); shell/world.h only names them. This script rewrites the sources of the
tree so that:

  * every source that names a record type, reads a World table
    (`.jogadores`, `->times`, ...) or calls a helper of a record's header
    includes that record's header;
  * a header that names a record only by reference or pointer declares it
    (`struct jogador_;`) instead of including its header;
  * the World's one-of-a-kind members held in a box (Held<T>: `rodadaatual`,
    `calendario`, ...) are reached through it: `w.rodadaatual.x` becomes
    `w.rodadaatual->x`, and a use of the whole member `*w.rodadaatual`
    (`w.calendario[d]` stays: the box passes `[]` on).

It only adds: an include or a declaration already there is kept, so what was
added by hand after a build stays. Run it again after a merge of new code:

    tools/record_includes.py [--check] [--mundo] [FILE...]

With no FILE it rewrites every tracked *.cpp and *.h; --check rewrites
nothing, lists the files it would change and exits 1 when there is any.
--mundo also includes shell/world.h where the World's members are read, and
replaces it by shell/world_fwd.h (the World's name) where they are not.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Record type -> its header.
TIPOS = {
    'geral_': 'main_record.h',
    'estrangeiros_': 'main_record.h',
    'kVersaoFormato': 'main_record.h',
    'jogador_': 'player_record.h',
    'time_': 'club_record.h',
    'tecnico_': 'manager_record.h',
    'selecao_': 'national_team_record.h',
    'financa_': 'finance_record.h',
    'campeonato_': 'competition_record.h',
    'arbitro_': 'referee_record.h',
    'precoingresso_': 'ticket_prices_record.h',
    'partida_': 'fixture_record.h',
    'chave_': 'knockout_slot_record.h',
    'estadual_': 'state_championship_record.h',
    'pais_': 'country_record.h',
    'classificados_': 'qualifiers_record.h',
    'diacalendario_': 'calendar_day_record.h',
    'rodadas': 'pairing_round_record.h',
    'escalacao_': 'lineup_record.h',
    'troca_': 'match_record.h',
    'jogos': 'match_record.h',
    'lance_': 'event_record.h',
    'atuacao_': 'appearance_records.h',
    'atuacaoreserva_': 'appearance_records.h',
    'golagendado_': 'round_state_record.h',
    'jogojogador_': 'round_state_record.h',
    'estadorodada_': 'round_state_record.h',
    'sumula_': 'match_report_record.h',
    'resultado_': 'result_record.h',
    'titulo_': 'title_record.h',
    'campeao_': 'champion_record.h',
    'artilheiro_': 'scorer_record.h',
    'colocacao_': 'placing_record.h',
    'colocacaoestadual_': 'state_placing_record.h',
    'transferencia_': 'transfer_record.h',
    'trocatecnico_': 'manager_move_record.h',
    'temporadajogador_': 'player_season_record.h',
    'temporadatecnico_': 'manager_season_record.h',
    'estatistica_': 'statistic_record.h',
    'mensagem_': 'message_record.h',
    'amistoso_': 'friendly_record.h',
    'convocado_': 'callup_record.h',
    'obra_': 'stadium_works_record.h',
    'emprestimo_': 'loan_record.h',
    'escalacaoguardada_': 'kept_lineup_record.h',
    'escalacaosalva_': 'kept_lineup_record.h',
    'convite_': 'invitation_record.h',
    'demissaorodada_': 'manager_change_record.h',
    'demitido_': 'manager_change_record.h',
    'estadoeconomia_': 'economy_state_record.h',
    'jogadoravenda_': 'sale_listing_record.h',
}
# Aliases cannot be declared ahead: their users include the header.
SO_INCLUIDOS = {'precoingresso_', 'escalacaosalva_', 'demitido_', 'kVersaoFormato'}

# World member -> the header of its rows.
MEMBROS = {
    'jogadores': 'player_record.h',
    'times': 'club_record.h',
    'tecnicos': 'manager_record.h',
    'financas': 'finance_record.h',
    'selecoes': 'national_team_record.h',
    'paises': 'country_record.h',
    'campeonatos': 'competition_record.h',
    'partidas': 'fixture_record.h',
    'sumulas': 'match_report_record.h',
    'lances': 'event_record.h',
    'resultados': 'result_record.h',
    'titulos': 'title_record.h',
    'campeoes': 'champion_record.h',
    'artilheiros': 'scorer_record.h',
    'colocacoes': 'placing_record.h',
    'colocacoesestaduais': 'state_placing_record.h',
    'historicotransferencias': 'transfer_record.h',
    'trocastecnicos': 'manager_move_record.h',
    'historicojogadores': 'player_season_record.h',
    'historicotecnicos': 'manager_season_record.h',
    'atuacoes': 'appearance_records.h',
    'atuacoesreservas': 'appearance_records.h',
    'estatgols': 'statistic_record.h',
    'estatjogos': 'statistic_record.h',
    'mensagens': 'message_record.h',
    'amistosos': 'friendly_record.h',
    'convocados': 'callup_record.h',
    'obras': 'stadium_works_record.h',
    'emprestimos': 'loan_record.h',
    'escalacoesguardadas': 'kept_lineup_record.h',
    'convites': 'invitation_record.h',
    'chavesselecoes': 'knockout_slot_record.h',
    'chavesmundial': 'knockout_slot_record.h',
    'estaduais': 'state_championship_record.h',
    'lancesrodada': 'event_record.h',
    'jogosrodada': 'match_record.h',
    'escalacoes': 'lineup_record.h',
    'rodadaatual': 'round_state_record.h',
    'classificados': 'qualifiers_record.h',
    'demissoesrodada': 'manager_change_record.h',
    'jogadoresavenda': 'sale_listing_record.h',
    'economia': 'economy_state_record.h',
    'calendario': 'calendar_day_record.h',
    'arbitros': 'referee_record.h',
}

# Helpers defined in a record's header, or compiled where called.
FUNCOES = {
    'esvazialances': 'round_state_record.h',
    'esvaziaindicegols': 'round_state_record.h',
    'esvaziagols': 'round_state_record.h',
    'jogadorValido': 'player_record.h',
    'timeValido': 'club_record.h',
    'tecnicoValido': 'manager_record.h',
}

# The World's members held in a Held<T> box.
NA_CAIXA = {'rodadaatual', 'economia', 'chavesselecoes', 'chavesmundial', 'estaduais',
            'calendario', 'arbitros'}
# Objects that are not a World but have a member of the same name (options
# and test cases with an `estaduais` flag).
NAO_MUNDO = {'a', 'c', 'o'}

# Every member of the World and its helpers: a source that reads one needs
# shell/world.h; one that only passes a World along needs its name
# (shell/world_fwd.h).
MEMBROS_DO_MUNDO = set(MEMBROS) | {
    'geral', 'precoingresso', 'arquivostimes', 'indiceestatgols', 'indiceestatjogos',
    'indicehistoricojogadores', 'indicehistoricotecnicos', 'emjogo', 'indicepartidas', 'rng',
    'humanoatual', 'contadorsalvar', 'telainicial', 'fatorleilao', 'escalacaoselecao',
    'loteatual', 'estadoatual', 'listapropostas', 'ligaencerrada', 'fimtorneio', 'decisoes',
    'numTimesEmJogo', 'jogadorValido', 'timeValido', 'tecnicoValido'}

# Files that define the records and the World themselves.
PROPRIOS = {'shell/world.h', 'shell/world.cpp', 'shell/held.h', 'shell/main_record.h'}
AGREGADOS = re.compile(
    r'^#include "shell/(people_records|season_records|match_records|archive_records|'
    r'club_life_records)\.h"\n', re.M)


def proprio(caminho):
    return caminho in PROPRIOS or (caminho.startswith('shell/') and '/' not in caminho[6:] and
                                   re.search(r'_records?\.h$', caminho) is not None)


def sem_comentarios(texto):
    """The code with comments, strings and character literals blanked."""
    padrao = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'
                        r"'(?:\\.|[^'\\\n])*'", re.S)

    def branco(m):
        return re.sub(r'[^\n]', ' ', m.group(0))

    return padrao.sub(branco, texto)


def inicio_da_expressao(codigo, i):
    """Where the postfix expression that ends just before i begins."""
    while True:
        j = i
        while j > 0 and codigo[j - 1] in ' \t':
            j -= 1
        if j > 0 and codigo[j - 1] in ')]':
            abre = {')': '(', ']': '['}[codigo[j - 1]]
            fecha = codigo[j - 1]
            nivel = 0
            k = j - 1
            while k >= 0:
                if codigo[k] == fecha:
                    nivel += 1
                elif codigo[k] == abre:
                    nivel -= 1
                    if nivel == 0:
                        break
                k -= 1
            i = k
            continue
        k = j
        while k > 0 and (codigo[k - 1].isalnum() or codigo[k - 1] == '_'):
            k -= 1
        if k == j:
            return i
        i = k
        if codigo[i - 2:i] == '->' or codigo[i - 2:i] == '::':
            i -= 2
            continue
        if i > 0 and codigo[i - 1] == '.':
            i -= 1
            continue
        return i


ACESSO_CAIXA = re.compile(r'(\.|->)\s*(%s)\b' % '|'.join(sorted(NA_CAIXA)))


def pela_caixa(texto):
    """Rewrites the uses of the boxed World members."""
    codigo = sem_comentarios(texto)
    edicoes = []  # (position, removed length, inserted text)
    for m in ACESSO_CAIXA.finditer(codigo):
        antes = codigo[:m.start()]
        dono = re.search(r'([A-Za-z_]\w*)\s*$', antes)
        if dono and dono.group(1) in NAO_MUNDO:
            continue
        if re.search(r'\bdeclval<[^>]*>\(\)\s*$', antes):
            continue
        fim = m.end()
        resto = codigo[fim:]
        seguinte = re.match(r'\s*(->|\.|\[|\()', resto)
        if seguinte and seguinte.group(1) in ('->', '[', '('):
            continue
        if seguinte and seguinte.group(1) == '.':
            p = fim + seguinte.start(1)
            edicoes.append((p, 1, '->'))
            continue
        comeco = inicio_da_expressao(codigo, m.start())
        anterior = codigo[:comeco].rstrip()
        if anterior.endswith('*') and not anterior.endswith('**'):
            continue  # already reached through the box
        edicoes.append((comeco, 0, '*'))
    for p, n, novo in sorted(edicoes, reverse=True):
        texto = texto[:p] + novo + texto[p + n:]
    return texto


def ve_o_mundo(codigo):
    """Whether the code can reach a World at all (its own tables and plans
    have fields of the same names as the World's: `times`, `selecoes`)."""
    return re.search(r'\bWorld\b|\bmundo\s*\(|\b(w|w_|mundo|mundo_)\s*(\.|->)', codigo) is not None


def usos(codigo, cabecalho):
    """The record headers the code needs included, and those it only names."""
    incluir, nomear = set(), {}
    for tipo, h in TIPOS.items():
        ocorrencias = list(re.finditer(r'(?:(?<=vz::)|(?<![\w:.>]))%s\b' % re.escape(tipo), codigo))
        if not ocorrencias:
            continue
        if tipo == 'jogos':
            # `jogos` is also a common variable and field name: only as a type.
            ocorrencias = [o for o in ocorrencias
                           if re.match(r'\s*(&|\*|>|\{|\(|[A-Za-z_])', codigo[o.end():]) and
                           not re.match(r'\s*(=|;|,|\)|\[|\.)', codigo[o.end():]) and
                           not re.search(r'(\.|->)\s*$', codigo[:o.start()])]
            ocorrencias = [o for o in ocorrencias
                           if re.search(r'(const\s+|<\s*|\(\s*|^\s*|,\s*|struct\s+)$',
                                        codigo[:o.start()].split('\n')[-1])]
            if not ocorrencias:
                continue
        if tipo == 'rodadas':
            ocorrencias = [o for o in ocorrencias
                           if re.search(r'(const\s+|<\s*|\(\s*|^\s*|,\s*|struct\s+)$',
                                        codigo[:o.start()].split('\n')[-1]) and
                           re.match(r'\s*(&|\*|>|[A-Za-z_])', codigo[o.end():])]
            if not ocorrencias:
                continue
        # As a type: before a declarator, `&`, `*`, `>`, `::`, or an empty
        # construction; inside sizeof(...). A member named like a record
        # (`int time_;`, `: time_(t)`) is not one.
        ocorrencias = [o for o in ocorrencias
                       if re.match(r'\s*(&|\*|>|::|\.\.\.|[A-Za-z_]|\(\s*\)|\{\s*\})',
                                   codigo[o.end():]) or
                       re.search(r'\b(sizeof|alignof|offsetof)\s*\(\s*$', codigo[:o.start()])]
        if not ocorrencias:
            continue
        por_referencia = all(
            re.match(r'\s*(const\s*)?[&*]', codigo[o.end():]) or
            re.search(r'struct\s+$', codigo[:o.start()]) for o in ocorrencias)
        if cabecalho and por_referencia and tipo not in SO_INCLUIDOS:
            nomear[tipo] = h
        else:
            incluir.add(h)
    for membro, h in MEMBROS.items():
        if not ve_o_mundo(codigo):
            break
        if re.search(r'(\.|->)\s*%s\b(?!\s*\()' % membro, codigo):
            incluir.add(h)
    for funcao, h in FUNCOES.items():
        if re.search(r'\b%s\s*\(' % funcao, codigo):
            incluir.add(h)
    nomear = {t: h for t, h in nomear.items() if h not in incluir}
    return incluir, nomear


def precisa_do_mundo(codigo):
    """Whether the code reads the World's members or holds a World whole."""
    membros = sorted(MEMBROS_DO_MUNDO - set(FUNCOES) - {'numTimesEmJogo'})
    if ve_o_mundo(codigo) and re.search(r'(\.|->)\s*(%s)\b(?!\s*\()' % '|'.join(membros), codigo) or re.search(
            r'(\.|->)\s*(%s)\s*\(' % '|'.join(sorted(set(FUNCOES) & MEMBROS_DO_MUNDO | {'numTimesEmJogo'})), codigo):
        return True
    if re.search(r'\bWorld::', codigo):
        return True
    for m in re.finditer(r'\bWorld\b', codigo):
        if re.search(r'(struct|class)\s+$', codigo[:m.start()]):
            continue
        if re.match(r'\s*(const\s*)?(&|\*)', codigo[m.end():]):
            continue
        return True
    return False


def com_mundo(texto, codigo, caminho):
    """Includes shell/world.h where the World is read, its name elsewhere."""
    inclui = re.search(r'^#include "shell/world\.h"\n', texto, re.M)
    if precisa_do_mundo(codigo):
        if not inclui:
            texto = com_includes(texto, caminho, {'world.h'})
        return texto
    if not inclui:
        return texto
    declara = re.search(r'^(struct|class) World;', texto, re.M)
    if not re.search(r'\bWorld\b', codigo) or declara or re.search(
            r'^#include "shell/world_fwd\.h"', texto, re.M):
        return texto[:inclui.start()] + texto[inclui.end():]
    return texto[:inclui.start()] + '#include "shell/world_fwd.h"\n' + texto[inclui.end():]


def com_includes(texto, caminho, incluir):
    linhas = texto.split('\n')
    ja = set(re.findall(r'^#include "shell/([\w]+\.h)"', texto, re.M))
    novos = sorted(h for h in incluir if h not in ja)
    if not novos:
        return texto
    novos = ['#include "shell/%s"' % h for h in novos]
    # The includes at the head of the file (a later block of includes in the
    # middle of the code is left alone).
    cabeca = len(linhas)
    for i, l in enumerate(linhas):
        if l.strip() and not l.startswith('#') and not l.startswith('//'):
            cabeca = i
            break
    inc = [i for i, l in enumerate(linhas[:cabeca]) if l.startswith('#include ')]
    aspas = [i for i in inc if linhas[i].startswith('#include "')]
    # A .cpp's own header stands first, alone: the others go to a block of
    # their own after the standard ones.
    proprio_primeiro = (caminho.endswith('.cpp') and aspas and inc and aspas[0] == inc[0] and
                        len(aspas) == 1 and len(inc) > 1)
    if aspas and not proprio_primeiro:
        bloco = aspas[-1]
        while bloco > 0 and linhas[bloco - 1].startswith('#include "'):
            bloco -= 1
        fim = bloco
        while fim < len(linhas) and linhas[fim].startswith('#include "'):
            fim += 1
        todos = sorted(set(linhas[bloco:fim] + novos), key=lambda l: l)
        linhas[bloco:fim] = todos
    elif inc:
        linhas[inc[-1] + 1:inc[-1] + 1] = [''] + novos
    else:
        onde = 0
        for i, l in enumerate(linhas):
            if l.startswith('#pragma once') or l.startswith('//'):
                onde = i + 1
            else:
                break
        linhas[onde:onde] = novos + ['']
    return '\n'.join(linhas)


def com_declaracoes(texto, nomear):
    ja = set(re.findall(r'^struct (\w+);', texto, re.M))
    novos = sorted(t for t in nomear if t not in ja)
    if not novos:
        return texto
    m = re.search(r'^namespace vz \{\n', texto, re.M)
    if not m:
        return texto
    bloco = ''.join('struct %s;\n' % t for t in novos)
    resto = texto[m.end():]
    # Beside the declarations already there, or as a block of its own.
    d = re.match(r'(\n*)((?:(?:struct|class) \w+;\n)+)', resto)
    if d:
        existentes = d.group(2).split('\n')[:-1] + bloco.split('\n')[:-1]
        return (texto[:m.end()] + d.group(1) + '\n'.join(sorted(set(existentes))) + '\n' +
                resto[d.end():])
    return texto[:m.end()] + '\n' + bloco + resto


def reescreve(caminho):
    completo = os.path.join(ROOT, caminho)
    with open(completo, encoding='utf-8') as f:
        original = f.read()
    texto = AGREGADOS.sub('', original)
    texto = pela_caixa(texto)
    codigo = sem_comentarios(texto)
    codigo = re.sub(r'^#.*$', '', codigo, flags=re.M)
    incluir, nomear = usos(codigo, caminho.endswith('.h'))
    texto = com_includes(texto, caminho, incluir)
    texto = com_declaracoes(texto, nomear)
    if '--mundo' in OPCOES:
        texto = com_mundo(texto, codigo, caminho)
    return original, texto


OPCOES = set()


def main(argv):
    OPCOES.update(a for a in argv if a.startswith('--'))
    verificar = '--check' in argv
    arquivos = [a for a in argv if not a.startswith('--')]
    if not arquivos:
        saida = subprocess.run(['git', '-C', ROOT, 'ls-files', '*.cpp', '*.h'],
                               capture_output=True, text=True, check=True).stdout
        arquivos = saida.split()
    mudados = []
    for caminho in arquivos:
        caminho = os.path.relpath(os.path.join(ROOT, caminho), ROOT) if os.path.isabs(
            caminho) else caminho
        if proprio(caminho) or not os.path.isfile(os.path.join(ROOT, caminho)):
            continue
        original, texto = reescreve(caminho)
        if texto != original:
            mudados.append(caminho)
            if not verificar:
                with open(os.path.join(ROOT, caminho), 'w', encoding='utf-8') as f:
                    f.write(texto)
    for c in mudados:
        print(c)
    return 1 if verificar and mudados else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
