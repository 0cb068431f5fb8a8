#!/usr/bin/env python3
"""Fixture files for the file-format tests, written from the published byte
layouts with nothing but `struct`, independently of the game's own writers.

  make_fixtures.py teams DIR         club and national-team files under DIR/teams
  make_fixtures.py save FILE [opts]  a saved career (see --help)
  make_fixtures.py dump-club FILE    the fields of a club file, one per line
  make_fixtures.py dump-selecao FILE the fields of a national-team file
"""
import argparse
import os
import shlex
import struct
import sys


def s(text, cap):
    """S[cap]: a length byte and cap Windows-1252 bytes."""
    b = text.encode("cp1252") if isinstance(text, str) else text
    b = b[:cap]
    return bytes([len(b)]) + b + b"\0" * (cap - len(b))


def s_raw(length_byte, content, cap):
    """An S[cap] with a forced length byte (damaged files)."""
    return bytes([length_byte]) + content + b"\0" * (cap - len(content))


NOMEVAZIO = b"nom" + b"e\xf8"


def club_file(pais, valido, marca, nivel, nomecurto, nome, estadio, arquivo, imagem, tecnico,
              cor1, cor2, estado, reputacao, slots):
    header = struct.pack("<4B", pais, valido, marca, nivel)
    header += s(nomecurto, 25) + s(nome, 25) + s(estadio, 30) + s(arquivo, 25) + s(imagem, 25) + s(tecnico, 25)
    header += b"\0" * 3 + struct.pack("<iiB", cor1, cor2, estado) + b"\0" * 3 + struct.pack("<i", reputacao)
    assert len(header) == 184
    cols = {k: [0] * 25 for k in ("idolo", "nac", "idade", "pos", "tit", "c1", "c2", "lado", "extra")}
    names = [s("", 35)] * 25
    for i, slot in enumerate(slots):
        names[i] = slot["nome"] if isinstance(slot["nome"], bytes) and len(slot["nome"]) == 36 else s(slot["nome"], 35)
        for k in cols:
            cols[k][i] = slot.get(k, 0)
    squad = b"".join(names)
    for k in ("idolo", "nac", "idade", "pos", "tit", "c1", "c2", "lado", "extra"):
        squad += bytes(cols[k])
    assert len(squad) == 1125
    data = struct.pack("<i", 1) + header + struct.pack("<i", 1) + squad
    assert len(data) == 1317
    return data


def selecao_file(pais, continente, imagem, tecnico, nivel, valido, cor2, cor1, numjog, slots, marca, reputacao):
    rec = struct.pack("<ii", pais, continente) + s(imagem, 30) + s(tecnico, 30) + b"\0\0"
    rec += struct.pack("<iB", nivel, valido) + b"\0" * 3 + struct.pack("<iii", cor2, cor1, numjog)
    names = [s("", 35)] * 28
    ints = {k: [0] * 28 for k in ("idade", "pos", "tit", "c1", "c2")}
    idolo = [0] * 28
    lado = [0] * 28
    for i, slot in enumerate(slots):
        names[i] = s(slot["nome"], 35)
        for k in ints:
            ints[k][i] = slot.get(k, 0)
        idolo[i] = slot.get("idolo", 0)
        lado[i] = slot.get("lado", 0)
    rec += b"".join(names)
    for k in ("idade", "pos", "tit", "c1", "c2"):
        rec += struct.pack("<28i", *ints[k])
    rec += bytes(idolo) + bytes([marca]) + bytes(lado) + b"\0" * 28 + bytes([reputacao]) + b"\0\0"
    assert len(rec) == 1748, len(rec)
    return struct.pack("<i", 1) + rec


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def make_teams(root):
    teams = os.path.join(root, "teams")
    sel = os.path.join(teams, "selecoes")
    slots = [
        dict(nome="Goleiro Um", idolo=1, nac=29, idade=30, pos=0, tit=1, c1=2, c2=3, lado=0, extra=7),
        dict(nome=NOMEVAZIO, pos=0),                                     # empty by its name
        dict(nome="Meia Com Um Nome Bem Comprido Demais", nac=11, idade=22, pos=3, tit=9, c1=200, c2=13,
             lado=5, extra=1),                                          # 35 characters
        dict(nome="Posição Estranha", nac=29, idade=25, pos=9),         # position outside 0..4
        dict(nome="Sem Pátria", nac=250, idade=19, pos=4, lado=1, c1=9, c2=12),
    ]
    write(os.path.join(teams, "alfa.t11"),
          club_file(29, 1, 11, 12, "Alfa FC", "Alfa Futebol Clube", "Estádio Alfa", "alfa", "alfa_img",
                    "Zé Técnico", 0x112233, 0x445566, 25, 3, slots))
    # Upper-case extension; a country id that does not exist.
    write(os.path.join(teams, "BETA.T11"),
          club_file(250, 1, 11, 5, "Beta", "Beta", "B", "BETA", "b", "t", 0, 0, 255, 1, slots[:1]))
    # A state and a reputation out of range, damaged string lengths.
    data = bytearray(club_file(11, 0, 11, 30, "Delta", "Delta SC", "Campo", "delta", "d", "Treinador", 1, 2,
                               99, 9, slots[:1]))
    data[4 + 4] = 200        # nomecurto length byte beyond its 25
    data[192] = 99           # first slot's name length beyond its 35
    write(os.path.join(teams, "delta.t11"), bytes(data))
    # A short file: only the int32 and part of the header.
    write(os.path.join(teams, "gama.t11"), club_file(29, 1, 11, 3, "Gama", "Gama", "G", "gama", "g", "t",
                                                   0, 0, 4, 2, slots[:1])[:100])
    # A club exactly as the editor writes it: 1 goalkeeper and 11 outfield players.
    valid = [dict(nome="Goleiro", nac=29, idade=31, pos=0, tit=1, c1=1, c2=3, extra=2)]
    valid += [dict(nome="Linha %d" % i, nac=29, idade=18 + i, pos=1 + i % 4, tit=1 if i < 10 else 0,
                   c1=4 + i % 10, c2=13 - i % 10, lado=i % 2, idolo=1 if i == 3 else 0) for i in range(11)]
    write(os.path.join(teams, "omega.t11"),
          club_file(29, 1, 11, 10, "Omega", "Omega EC", "Arena Omega", "omega", "omega", "Técnico Ômega",
                    0x0000FF, 0xFFFFFF, 18, 4, valid))
    write(os.path.join(teams, "leia-me.txt"), b"not a club file")
    os.makedirs(os.path.join(teams, "pasta.t11"), exist_ok=True)   # a folder is no club file

    sslots = [dict(nome="Goleiro", idade=28, pos=0, tit=1, c1=1, c2=2, idolo=1, lado=1)]
    sslots += [dict(nome="Jogador %d" % i, idade=20 + i, pos=1 + i % 4, tit=1, c1=4 + i % 10, c2=5, lado=i % 2)
               for i in range(14)]
    sslots += [dict(nome="Fora", idade=30, pos=7, c1=44, c2=-3, lado=3)]
    write(os.path.join(sel, "29.s11"),
          selecao_file(29, 1, "brasil", "Técnico da Seleção", 20, 1, 0xFFFFFF, 0x00FF00, 16, sslots, 11, 5))
    write(os.path.join(sel, "qualquer.S11"),
          selecao_file(500, 0, "x", "y", 1, 0, 0, 0, 0, sslots[:1], 11, 0))


# --- saved careers ----------------------------------------------------------------

BLOCKS = [  # name, record size, fixed row count (None: variable)
    ("jogadores", 280, None), ("times", 736, None), ("selecoes", 48, None), ("tecnicos", 128, None),
    ("precoingresso", 16, 5), ("financas", 56, None), ("resultados", 24, None), ("chavesselecoes", 48, 16),
    ("chavesmundial", 48, 6), ("estaduais", 152, 27), ("sumulas", 600, None), ("convocados", 8, None),
    ("mensagens", 48, None), ("amistosos", 24, None), ("paises", 660, None), ("partidas", 72, None),
    ("lances", 24, None), ("titulos", 20, None), ("campeoes", 28, None), ("artilheiros", 28, None),
    ("colocacoes", 20, None), ("historicotransferencias", 32, None), ("trocastecnicos", 12, None),
    ("obras", 40, None), ("emprestimos", 24, None), ("colocacoesestaduais", 28, None), ("atuacoes", 32, None),
    ("atuacoesreservas", 32, None), ("historicojogadores", 32, None), ("estatgols", 16, None),
    ("estatjogos", 16, None), ("campeonatos", 12, None), ("historicotecnicos", 32, None),
    ("escalacoesguardadas", 120, None), ("convites", 8, None),
]


def pattern(size, seed):
    """Rows of the other tables: every 32-bit word 0 or 1 by the seed and its
    place (a value every field of a career may hold: an index of the first
    rows, a count, a flag, a code; a double of such words is a tiny positive
    date), so that the loader's range checks pass and the blocks' layout
    still shows in the bytes."""
    return bytes(((seed + i // 4) % 2) if i % 4 == 0 else 0 for i in range(size))


def geral(args):
    g = bytearray(5352)
    struct.pack_into("<i", g, 4, args.versao)
    struct.pack_into("<i", g, 8, args.timeatual)
    struct.pack_into("<ii", g, 44, args.numtimes, 2)     # numtimes, numextras
    struct.pack_into("<i", g, 296, args.numhumanos)
    struct.pack_into("<i", g, 328, args.dia)
    struct.pack_into("<ii", g, 60, 5, 2)                 # rodada, turno
    struct.pack_into("<i", g, 120, args.tipo)
    g[124:124 + 51] = s(args.nomesave, 50)
    struct.pack_into("<i", g, 176, args.temporada)       # temporada
    struct.pack_into("<i", g, 184, 600)                  # velocidade
    g[5201:5201 + 26] = s("Fulano de Tal", 25)
    g[5227:5227 + 26] = s("Alfa FC", 25)
    g[5349:5352] = b"\x01\x02\x03"                        # reserved bytes travel unchanged
    return bytes(g)


def player(k):
    r = bytearray(280)
    r[0:21] = s("Jogador %d" % k, 20)
    struct.pack_into("<iiiii", r, 24, 20 + k % 15, 29, k % 20, k % 5, 1 + k % 100)   # idade..forca
    struct.pack_into("<q", r, 56, 1234567 * k)           # salario
    struct.pack_into("<d", r, 104, 40000.0 + k)          # contundidoate
    return bytes(r)


def club(k):
    r = bytearray(736)
    r[0:26] = s("Time %d" % k, 25)
    struct.pack_into("<iii", r, 60, 29, k % 27, k)       # pais, estado, tecnico
    struct.pack_into("<q", r, 72, -5 * 10000 * k)        # caixa
    return bytes(r)


def manager(k):
    r = bytearray(128)
    r[0:26] = s("Técnico %d" % k, 25)
    struct.pack_into("<ii", r, 28, k, -1)
    return bytes(r)


def make_save(args):
    rows = {name: 0 for name, _, fixed in BLOCKS if fixed is None}
    rows.update(jogadores=args.jogadores, times=args.times, tecnicos=args.times, financas=args.times,
                selecoes=1, resultados=3, mensagens=2, convites=1, sumulas=2, lances=4, campeonatos=5,
                escalacoesguardadas=1, obras=1, paises=1, partidas=2)
    out = bytearray(struct.pack("<i", 1) + geral(args))
    counts = dict(kv.split("=") for kv in args.conta)
    for index, (name, size, fixed) in enumerate(BLOCKS):
        n = fixed if fixed is not None else rows[name]
        default = n if fixed is None or args.fixed_count is None else args.fixed_count
        stored = int(counts.get(name, default))
        out += struct.pack("<i", stored)
        for k in range(n):
            if name == "jogadores":
                out += player(k)
            elif name == "times":
                out += club(k)
            elif name == "tecnicos":
                out += manager(k)
            elif name == "precoingresso":
                out += struct.pack("<4i", *[k * 10 + sector for sector in range(1, 5)])
            elif name == "mensagens":
                out += struct.pack("<i4xdiiiiiiBB6x", k, 40100.0 + k, 10 + k, 1, 2, 7, 8, 9000, 1, 0)
            elif name == "convites":
                out += struct.pack("<ii", 3, 4)
            else:
                out += pattern(size, index * 100 + k)
    data = bytes(out)
    if args.trunca is not None:
        data = data[:args.trunca]
    write_plain(args.file, data)


def write_plain(path, data):
    d = os.path.dirname(path)
    if d:
        os.makedirs(d, exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# --- dumps ------------------------------------------------------------------------------

def text(field):
    n = min(field[0], len(field) - 1)
    return field[1:1 + n].decode("cp1252")


def dump_club(path):
    d = open(path, "rb").read()
    print("== %s" % path)
    print("size=%d" % len(d))
    print("lead=%d,%d" % (struct.unpack_from("<i", d, 0) + struct.unpack_from("<i", d, 188)))
    h = d[4:188]
    print("pais=%d valido=%d marca=%d nivel=%d" % tuple(h[0:4]))
    for name, off, cap in (("nomecurto", 4, 25), ("nome", 30, 25), ("estadio", 56, 30), ("arquivo", 87, 25),
                           ("imagem", 113, 25), ("tecnico", 139, 25)):
        print("%s=%s" % (name, text(h[off:off + cap + 1])))
    print("cor1=%d cor2=%d estado=%d reputacao=%d" % (struct.unpack_from("<ii", h, 168) + (h[176],) +
                                                     struct.unpack_from("<i", h, 180)))
    e = d[192:]
    for k in range(25):
        nome = e[k * 36:k * 36 + 36]
        if nome[0] == 0:
            continue
        cols = [e[900 + 25 * c + k] for c in range(9)]
        print("slot%d=%s|%s" % (k, text(nome), ",".join(str(c) for c in cols)))


def dump_selecao(path):
    d = open(path, "rb").read()
    print("== %s" % path)
    print("size=%d" % len(d))
    r = d[4:]
    pais, cont = struct.unpack_from("<ii", r, 0)
    nivel, = struct.unpack_from("<i", r, 72)
    print("pais=%d continente=%d nivel=%d valido=%d marca=%d reputacao=%d" % (pais, cont, nivel, r[76], r[1688],
                                                                             r[1745]))
    print("imagem=%s tecnico=%s" % (text(r[8:39]), text(r[39:70])))
    print("cor2=%d cor1=%d numjogadores=%d" % struct.unpack_from("<iii", r, 80))


def main(argv=None):
    p = argparse.ArgumentParser()
    sub = p.add_subparsers(dest="cmd", required=True)
    t = sub.add_parser("teams")
    t.add_argument("dir")
    v = sub.add_parser("save")
    v.add_argument("file")
    v.add_argument("--versao", type=int, default=11)
    v.add_argument("--times", type=int, default=20)
    v.add_argument("--jogadores", type=int, default=200)
    v.add_argument("--timeatual", type=int, default=-1)
    v.add_argument("--tipo", type=int, default=1)
    v.add_argument("--dia", type=int, default=40)
    v.add_argument("--temporada", type=int, default=3)
    v.add_argument("--numtimes", type=int, default=18)
    v.add_argument("--numhumanos", type=int, default=1)
    v.add_argument("--nomesave", default="")
    v.add_argument("--fixed-count", type=int, default=None,
                   help="count stored in the fixed blocks (default: their true row counts)")
    v.add_argument("--conta", action="append", default=[], help="BLOCK=N: store N as that block's count")
    v.add_argument("--trunca", type=int, default=None, help="keep only the first N bytes")
    dc = sub.add_parser("dump-club")
    dc.add_argument("file")
    ds = sub.add_parser("dump-selecao")
    ds.add_argument("file")
    m = sub.add_parser("many", help="run every line of FILE as one command")
    m.add_argument("file")
    a = p.parse_args(argv)
    if a.cmd == "many":
        for line in open(a.file, encoding="utf-8"):
            if line.strip():
                main(shlex.split(line))
    elif a.cmd == "teams":
        make_teams(a.dir)
    elif a.cmd == "save":
        make_save(a)
    elif a.cmd == "dump-club":
        dump_club(a.file)
    else:
        dump_selecao(a.file)


if __name__ == "__main__":
    main()
    sys.stdout.flush()
