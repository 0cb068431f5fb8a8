#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <array>
#include <cmath>

#include "shell/name_tables.h"
#include "shell/screens/flags.h"

namespace vz {

namespace {

// Every country's flag as a few shapes, in the order of the country ids
// (nomespaises). A flag is a list of commands read left to right, each
// drawn over the ones before. x is a fraction of the flag's width and y of
// its height; radii and bar widths are fractions of the height.
//   H c c ...        horizontal bands, top to bottom ("c*3": a band three parts high)
//   V c c ...        vertical bands, hoist to fly (the same weights)
//   R x0 y0 x1 y1 c  a rectangle
//   P x y x y ... c  a polygon
//   O x y r c        a disc
//   S x y r c        a five-pointed star, r its outer radius
//   E x y r c        a six-pointed star
//   Q x y r dx dy c  a crescent: the disc less the disc of 0.8 r moved by (dx, dy)
//   C x y w c        a cross whose bars cross at (x, y)
//   X w c            a saltire from corner to corner
//   Z x n c          a serrated band at the hoist, x wide, with n teeth
//   U                the British flag in the top-left quarter
// A colour is #RRGGBB or one of the letters of cor(): w white, k black, r red,
// b blue, n navy, l light blue, g green, y yellow, o orange.
// The game's list names Singapore twice ("Cingapura" and "Singapura"): both
// fly Singapore's flag.
constexpr std::array<const char*, kNumPaises> kBandeiras = {{
    // Afeganistão
    "V k #D32011 #007A36 O .5 .5 .17 w",
    // Africa do Sul
    "H r #002395 R 0 .33 1 .67 w R 0 .4 1 .6 #007749 P 0 0 .47 .5 0 1 w "
    "P 0 .08 .42 .5 0 .92 #007749 P 0 .2 .33 .5 0 .8 y P 0 .27 .27 .5 0 .73 k",
    // Albânia
    "H #E41E20 P .5 .18 .66 .32 .6 .5 .66 .68 .5 .82 .34 .68 .4 .5 .34 .32 k",
    // Alemanha
    "H k #DD0000 #FFCE00",
    // Andorra
    "V #10069F #FEDD00 #D50032 R .45 .38 .55 .62 #B08E2C",
    // Angola
    "H #CC092F k S .5 .5 .2 #FFCB00",
    // Anguilla
    "H n U R .66 .3 .86 .72 w R .66 .56 .86 .72 #00A4BD O .76 .42 .06 o",
    // Antigua
    "H #CE1126 P 0 0 1 0 .5 1 w P 0 0 1 0 .69 .62 .31 .62 #0072C6 "
    "P 0 0 1 0 .8 .4 .2 .4 k P .36 .4 .64 .4 .5 .2 #FCD116",
    // Antilhas Holandesas
    "H w R 0 .38 1 .62 #012A87 R .44 0 .56 1 #CF142B S .35 .5 .05 w S .65 .5 .05 w",
    // Arábia Saudita
    "H #006C35 R .2 .28 .8 .48 w R .25 .62 .75 .7 w",
    // Argélia
    "V #006233 w Q .52 .5 .27 .07 0 #D21034 S .6 .5 .1 #D21034",
    // Argentina
    "H #74ACDF w #74ACDF O .5 .5 .12 #F6B40E",
    // Armenia
    "H #D90012 #0033A0 #F2A800",
    // Aruba
    "H #418FDE R 0 .64 1 .7 #F9E814 R 0 .78 1 .84 #F9E814 S .2 .26 .17 #EF3340",
    // Austrália
    "H n U S .25 .76 .18 w S .75 .22 .09 w S .87 .48 .09 w S .64 .55 .08 w S .75 .85 .09 w",
    // Áustria
    "H #ED2939 w #ED2939",
    // Azerbaidjão
    "H #00B5E2 #EF3340 #509E2F Q .47 .5 .17 .05 0 w S .59 .5 .08 w",
    // Bahamas
    "H #00778B #FFC72C #00778B P 0 0 .42 .5 0 1 k",
    // Bahrain
    "H #CE1126 Z .25 5 w",
    // Bangladesch
    "H #006A4E O .45 .5 .3 #F42A41",
    // Barbados
    "V #00267F #FFC726 #00267F P .42 .3 .46 .3 .48 .5 .52 .5 .54 .3 .58 .3 .55 .58 .52 .58 "
    ".52 .75 .48 .75 .48 .58 .45 .58 k",
    // Bélgica
    "V k #FDDA24 #EF3340",
    // Belize
    "H #CE1126*1 #003F87*8 #CE1126*1 O .5 .5 .3 w O .5 .5 .2 #4C9F38",
    // Benin
    "H #FCD116 #E8112D R 0 0 .4 1 #008751",
    // Bermudas
    "H #CF142B U R .66 .3 .86 .76 w R .66 .56 .86 .76 #CF142B",
    // Bielo Russia
    "H #C8313E*2 #4AA657*1 R 0 0 .12 1 w R .04 0 .08 1 #C8313E",
    // Bolivia
    "H #D52B1E #F9E300 #007934",
    // Bosnia
    "H #002395 P .28 0 .78 0 .78 1 #FECB00 S .2 .1 .07 w S .3 .3 .07 w S .4 .5 .07 w "
    "S .5 .7 .07 w S .6 .9 .07 w",
    // Botsuana
    "H #75AADB R 0 .36 1 .64 w R 0 .42 1 .58 k",
    // Brasil
    "H #009C3B P .08 .5 .5 .1 .92 .5 .5 .9 #FFDF00 O .5 .5 .25 #002776 "
    "P .33 .43 .67 .5 .67 .56 .33 .49 w",
    // Brunei
    "H #F7E017 P 0 .12 1 .58 1 .78 0 .32 w P 0 .32 1 .78 1 .96 0 .5 k O .5 .5 .17 #CF1126",
    // Bulgaria
    "H w #00966E #D62612",
    // Burkina Faso
    "H #EF2B2D #009E49 S .5 .5 .2 #FCD116",
    // Burundi
    "H #CE1126 P 0 0 .5 .5 0 1 #1EB53A P 1 0 .5 .5 1 1 #1EB53A X .14 w O .5 .5 .26 w "
    "S .5 .38 .07 #CE1126 S .4 .58 .07 #CE1126 S .6 .58 .07 #CE1126",
    // Butão
    "H #FFD520 P 1 0 1 1 0 1 #FF4E12 O .5 .5 .18 w",
    // Cabo Verde
    "H #003893 R 0 .52 1 .72 w R 0 .59 1 .65 #CF2027 S .2 .62 .06 #F7D116 S .3 .45 .06 #F7D116 "
    "S .4 .62 .06 #F7D116 S .3 .8 .06 #F7D116",
    // Camarões
    "V #007A5E #CE1126 #FCD116 S .5 .5 .17 #FCD116",
    // Camboja
    "H #032EA1*1 #E00025*2 #032EA1*1 P .36 .64 .38 .42 .46 .42 .5 .32 .54 .42 .62 .42 .64 .64 w",
    // Canadá
    "V #D52B1E*1 w*2 #D52B1E*1 P .5 .2 .55 .35 .62 .3 .6 .5 .66 .48 .56 .64 .52 .64 .52 .8 "
    ".48 .8 .48 .64 .44 .64 .34 .48 .4 .5 .38 .3 .45 .35 #D52B1E",
    // Catar
    "H #8A1538 Z .33 9 w",
    // Cazaquistão
    "H #00AFCA O .5 .45 .17 #FEC50C R .06 0 .1 1 #FEC50C",
    // Chade
    "V #002664 #FECB00 #C60C30",
    // Chile
    "H w #D52B1E R 0 0 .33 .5 #0039A6 S .165 .25 .14 w",
    // China
    "H #DE2910 S .17 .28 .2 #FFDE00 S .33 .12 .06 #FFDE00 S .4 .24 .06 #FFDE00 "
    "S .4 .4 .06 #FFDE00 S .33 .52 .06 #FFDE00",
    // Chipre
    "H w P .22 .38 .4 .26 .62 .24 .8 .3 .66 .42 .46 .52 .3 .5 #D57800 "
    "P .34 .64 .5 .72 .66 .64 .5 .68 #4E5B31",
    // Cingapura
    "H #EF3340 w Q .2 .26 .17 .06 0 w S .33 .26 .05 w",
    // Colômbia
    "H #FCD116*2 #003893*1 #CE1126*1",
    // Congo
    "H #FBDE4A P 0 0 .7 0 0 1 #009543 P 1 0 1 1 .3 1 #DC241F",
    // Coréia do Norte
    "H #024FA2*6 w*1 #ED1C27*16 w*1 #024FA2*6 O .34 .5 .22 w S .34 .5 .2 #ED1C27",
    // Coréia do Sul
    "H w O .5 .5 .25 #0047A0 P .26 .5 .74 .5 .74 .3 .5 .2 .26 .3 #CD2E3A "
    "R .1 .12 .22 .3 k R .78 .12 .9 .3 k R .1 .7 .22 .88 k R .78 .7 .9 .88 k",
    // Costa do Marfim
    "V #F77F00 w #009E60",
    // Costa Rica
    "H #002B7F*1 w*1 #CE1126*2 w*1 #002B7F*1",
    // Croácia
    "H #FF0000 w #171796 R .42 .3 .58 .66 #FF0000 R .42 .3 .5 .42 w R .5 .42 .58 .54 w "
    "R .42 .54 .5 .66 w",
    // Cuba
    "H #002A8F w #002A8F w #002A8F P 0 0 .45 .5 0 1 #CF142B S .15 .5 .14 w",
    // Dinamarca
    "H #C8102E C .36 .5 .2 w",
    // Djibuti
    "H #6AB2E7 #12AD2B P 0 0 .5 .5 0 1 w S .17 .5 .12 #D7141A",
    // Dominica
    "H #006B3F C .5 .5 .24 #FCD116 C .5 .5 .14 k C .5 .5 .06 w O .5 .5 .24 #D41C30 "
    "S .5 .5 .12 #006B3F",
    // Egito
    "H #CE1126 w k O .5 .5 .1 #C09300",
    // El Salvador
    "H #0047AB w #0047AB O .5 .5 .13 #FFCC00 O .5 .5 .08 w",
    // Emirados Árabes
    "H #00732F w k R 0 0 .26 1 #FF0000",
    // Equador
    "H #FFDD00*2 #034EA2*1 #ED1C24*1 O .5 .5 .14 #8B5A2B",
    // Eritréia
    "H #12AD2B #4189DD P 0 0 1 .5 0 1 #EA0437 O .22 .5 .15 #FFC726",
    // Escócia
    "H #0065BD X .18 w",
    // Eslováquia
    "H w #0B4EA2 #EE1C25 R .24 .18 .42 .8 w R .26 .22 .4 .74 #EE1C25 R .32 .28 .34 .6 w "
    "R .28 .36 .38 .4 w R .26 .6 .4 .74 #0B4EA2",
    // Eslovênia
    "H w #005DA4 #ED1C24 P .22 .14 .36 .14 .36 .44 .29 .56 .22 .44 #005DA4 "
    "P .24 .42 .29 .3 .34 .42 .29 .5 w",
    // Espanha
    "H #AA151B*1 #F1BF00*2 #AA151B*1 R .25 .38 .35 .62 #AA151B",
    // Estonia
    "H #0072CE k w",
    // Etiópia
    "H #078930 #FCDD09 #DA121A O .5 .5 .22 #0F47AF S .5 .5 .15 #FCDD09",
    // EUA
    "H #B22234 w #B22234 w #B22234 w #B22234 w #B22234 w #B22234 w #B22234 "
    "R 0 0 .42 .54 #3C3B6E S .1 .14 .06 w S .3 .14 .06 w S .2 .3 .06 w S .1 .45 .06 w "
    "S .3 .45 .06 w",
    // Fiji
    "H #68BFE5 U R .64 .3 .84 .76 w R .64 .3 .84 .44 #CE1126",
    // Finlândia
    "H w C .36 .5 .28 #002F6C",
    // Filipinas
    "H #0038A8 #CE1126 P 0 0 .45 .5 0 1 w S .15 .5 .14 #FCD116",
    // França
    "V #002395 w #ED2939",
    // Gabão
    "H #009E60 #FCD116 #3A75C4",
    // Gâmbia
    "H #CE1126*6 w*1 #0C1C8C*4 w*1 #3A7728*6",
    // Gana
    "H #CE1126 #FCD116 #006B3F S .5 .5 .2 k",
    // Georgia
    "H w C .5 .5 .2 #FF0000 C .2 .2 .06 #FF0000 C .8 .2 .06 #FF0000 C .2 .8 .06 #FF0000 "
    "C .8 .8 .06 #FF0000 R 0 .3 1 .7 w R .33 0 .67 1 w C .5 .5 .2 #FF0000 "
    "R .15 .12 .25 .28 #FF0000 R .75 .12 .85 .28 #FF0000 R .15 .72 .25 .88 #FF0000 "
    "R .75 .72 .85 .88 #FF0000",
    // Granada
    "H #CE1126 R .07 .12 .93 .88 #FCD116 P .07 .12 .5 .5 .07 .88 #007A5E "
    "P .93 .12 .5 .5 .93 .88 #007A5E O .5 .5 .14 #CE1126 S .5 .5 .08 #FCD116",
    // Grécia
    "H #0D5EAF w #0D5EAF w #0D5EAF w #0D5EAF w #0D5EAF R 0 0 .37 .56 #0D5EAF "
    "R .15 0 .22 .56 w R 0 .22 .37 .33 w",
    // Guatemala
    "V #4997D0 w #4997D0 O .5 .5 .12 #6C9A3C",
    // Guiana
    "H #009E49 P 0 0 1 .5 0 1 w P 0 .05 .94 .5 0 .95 #FCD116 P 0 0 .5 .5 0 1 k "
    "P 0 .07 .44 .5 0 .93 #CE1126",
    // Guiné
    "V #CE1126 #FCD116 #009460",
    // Guiné-Bissau
    "H #FCD116 #009E49 R 0 0 .33 1 #CE1126 S .165 .5 .15 k",
    // Guiné Equatorial
    "H #3E9A00 w #E32118 P 0 0 .25 .5 0 1 #0073CE O .5 .5 .1 #A0A0A0",
    // Haiti
    "H #00209F #D21034 R .4 .34 .6 .66 w",
    // Holanda
    "H #AE1C28 w #21468B",
    // Honduras
    "H #0073CF w #0073CF S .5 .5 .07 #0073CF S .36 .42 .07 #0073CF S .36 .58 .07 #0073CF "
    "S .64 .42 .07 #0073CF S .64 .58 .07 #0073CF",
    // Hong Kong
    "H #DE2910 S .5 .5 .3 w S .5 .5 .1 #DE2910",
    // Hungria
    "H #CE2939 w #477050",
    // Iêmen
    "H #CE1126 w k",
    // Ilhas Cayman
    "H n U R .64 .26 .84 .76 w R .64 .26 .84 .42 #CF142B R .64 .54 .84 .64 #012169 "
    "O .74 .18 .07 #2D9B27",
    // Ilhas Cook
    "H n U O .72 .52 .3 w O .72 .52 .23 n",
    // Ilhas Faroe
    "H w C .36 .5 .3 #0065BD C .36 .5 .14 #EF303E",
    // Ilhas Salomão
    "H #FCD116 P 0 0 .88 0 0 .9 #0051BA P 1 .1 1 1 .12 1 #215B33 S .12 .2 .06 w "
    "S .3 .2 .06 w S .21 .38 .06 w S .12 .56 .06 w S .3 .56 .06 w",
    // Ilhas Virgens Britânicas
    "H n U R .66 .28 .84 .74 #00843D R .7 .36 .8 .66 w",
    // Índia
    "H #FF9933 w #138808 O .5 .5 .12 #000080 O .5 .5 .08 w",
    // Indonésia
    "H #FF0000 w",
    // Inglaterra
    "H w C .5 .5 .2 #CE1124",
    // Irã
    "H #239F40 w #DA0000 O .5 .5 .1 #DA0000",
    // Iraque
    "H #CE1126 w k R .3 .42 .7 .58 #007A3D",
    // Irlanda
    "V #169B62 w #FF883E",
    // Irlanda do Norte
    "H w C .5 .5 .2 #CE1124 E .5 .5 .2 w O .5 .5 .08 #CE1124 R .45 .06 .55 .2 #FCD116",
    // Islândia
    "H #02529C C .36 .5 .3 w C .36 .5 .14 #DC1E35",
    // Israel
    "H w R 0 .1 1 .22 #0038B8 R 0 .78 1 .9 #0038B8 E .5 .5 .22 #0038B8 E .5 .5 .13 w",
    // Itália
    "V #009246 w #CE2B37",
    // Montenegro
    "H #D4AF37 R .06 .1 .94 .9 #C40308 P .5 .22 .66 .36 .6 .5 .66 .66 .5 .78 .34 .66 .4 .5 "
    ".34 .36 #D4AF37",
    // Jamaica
    "H #009B3A P 0 0 .5 .5 0 1 k P 1 0 .5 .5 1 1 k X .16 #FED100",
    // Japão
    "H w O .5 .5 .3 #BC002D",
    // Jordânia
    "H k w #007A3D P 0 0 .5 .5 0 1 #CE1126 S .17 .5 .08 w",
    // Kênia
    "H k*3 w*1 #BB0000*3 w*1 #006600*3 O .5 .5 .24 #BB0000 R .46 .28 .54 .72 k",
    // Kosovo
    "H #244AA5 P .34 .32 .5 .28 .66 .36 .6 .7 .46 .72 .4 .6 #D0A650 S .3 .16 .05 w "
    "S .42 .12 .05 w S .58 .12 .05 w S .7 .16 .05 w",
    // Kwait
    "H #007A3D w #CE1126 P 0 0 .25 .33 .25 .67 0 1 k",
    // Laos
    "H #CE1126*1 #002868*2 #CE1126*1 O .5 .5 .2 w",
    // Lesoto
    "H #00209F*3 w*4 #009543*3 P .4 .62 .6 .62 .52 .52 .5 .36 .48 .52 k",
    // Letônia
    "H #9E3039*2 w*1 #9E3039*2",
    // Libano
    "H #ED1C24*1 w*2 #ED1C24*1 P .5 .3 .6 .52 .55 .52 .64 .68 .36 .68 .45 .52 .4 .52 #00A651",
    // Líbia
    "H #E70013*1 k*2 #239E46*1 Q .47 .5 .17 .05 0 w S .58 .5 .07 w",
    // Libéria
    "H #BF0A30 w #BF0A30 w #BF0A30 w #BF0A30 w #BF0A30 w #BF0A30 R 0 0 .4 .46 #002868 "
    "S .2 .23 .15 w",
    // Liechenstein
    "H #002B7F #CE1126 P .16 .24 .3 .24 .28 .36 .18 .36 #FFD83D",
    // Lituânia
    "H #FDB913 #006A44 #C1272D",
    // Luxemburgo
    "H #EA141D w #00A3E0",
    // Macau
    "H #00785E S .5 .18 .09 #FBD116 S .34 .28 .06 #FBD116 S .66 .28 .06 #FBD116 "
    "P .36 .6 .5 .36 .64 .6 .5 .66 w R .34 .72 .66 .78 w",
    // Macedônia
    "H #D20000 X .16 #FFE600 R 0 .42 1 .58 #FFE600 R .45 0 .55 1 #FFE600 O .5 .5 .22 #FFE600 "
    "O .5 .5 .15 #D20000 O .5 .5 .11 #FFE600",
    // Madagascar
    "H #FC3D32 #007E3A R 0 0 .33 1 w",
    // Malásia
    "H #CC0001 w #CC0001 w #CC0001 w #CC0001 w #CC0001 w #CC0001 w #CC0001 w "
    "R 0 0 .5 .57 #010066 Q .18 .28 .18 .06 0 #FFCC00 S .34 .28 .09 #FFCC00",
    // Malawi
    "H k #CE1126 #339E35 O .5 .33 .14 #CE1126",
    // Maldivas
    "H #D21034 R .22 .2 .78 .8 #007E3A Q .52 .5 .2 .07 0 w",
    // Mali
    "V #14B53A #FCD116 #CE1126",
    // Malta
    "V w #CF142B R .07 .08 .2 .28 #A0A0A0",
    // Marrocos
    "H #C1272D S .5 .5 .28 #006233 S .5 .5 .12 #C1272D",
    // Mauritânia
    "H #D01C1F*1 #00A95C*4 #D01C1F*1 Q .5 .5 .24 0 -.1 #FFD700 S .5 .34 .08 #FFD700",
    // México
    "V #006847 w #CE1126 O .5 .5 .12 #8C5A2B",
    // Mianmar
    "H #FECB00 #34B233 #EA2839 S .5 .54 .32 w",
    // Moçambique
    "H #007168*3 w*1 k*3 w*1 #FCE100*3 P 0 0 .42 .5 0 1 #D21034 S .14 .5 .12 #FCE100",
    // Moldávia
    "V #0046AE #FFD200 #CC092F P .44 .32 .56 .32 .56 .58 .5 .68 .44 .58 #B07E09",
    // Mônaco
    "H #CE1126 w",
    // Mongolia
    "V #C4272F #015197 #C4272F R .12 .2 .22 .8 #F9CF02",
    // Namíbia
    "H #D21034 P 0 0 .78 0 0 .86 #003580 P 1 .14 1 1 .22 1 #009543 S .17 .2 .11 #FFCE00",
    // Nepal
    "H w P 0 0 .75 .46 .36 .46 .75 1 0 1 #003893 P .04 .08 .62 .42 .24 .42 .63 .94 .04 .94 #DC143C "
    "O .2 .32 .07 w O .2 .74 .08 w",
    // Nicaragua
    "H #0067C6 w #0067C6 P .42 .64 .58 .64 .5 .36 #2C8F3B",
    // Níger
    "H #E05206 w #0DB02B O .5 .5 .14 #E05206",
    // Nigéria
    "V #008751 w #008751",
    // Noruega
    "H #BA0C2F C .36 .5 .3 w C .36 .5 .14 #00205B",
    // Nova Zelândia
    "H n U S .75 .24 .08 #C8102E S .64 .48 .08 #C8102E S .86 .44 .08 #C8102E "
    "S .75 .8 .09 #C8102E",
    // Omã
    "H w #DB161B #008000 R 0 0 .3 1 #DB161B",
    // País de Gales
    "H w #00B140 P .28 .36 .5 .26 .72 .34 .76 .56 .62 .74 .34 .7 #C8102E",
    // Palestina
    "H k w #007A3D P 0 0 .4 .5 0 1 #CE1126",
    // Panamá
    "H w R .5 0 1 .5 #DA121A R 0 .5 .5 1 #072357 S .25 .25 .12 #072357 S .75 .75 .12 #DA121A",
    // Papua Nova Guiné
    "H k P 0 0 1 0 1 1 #CE1126 S .22 .52 .06 w S .32 .62 .06 w S .2 .72 .06 w S .28 .86 .06 w "
    "O .7 .34 .12 #FCD116",
    // Paquistão
    "H #01411C R 0 0 .25 1 w Q .6 .5 .26 .08 -.06 w S .72 .36 .08 w",
    // Paraguai
    "H #D52B1E w #0038A8 O .5 .5 .13 #3A7D2C O .5 .5 .09 w S .5 .5 .06 #FCD116",
    // Peru
    "V #D91023 w #D91023",
    // Polônia
    "H w #DC143C",
    // Porto Rico
    "H #ED0000 w #ED0000 w #ED0000 P 0 0 .45 .5 0 1 #0050F0 S .15 .5 .13 w",
    // Portugal
    "V #006600*2 #FF0000*3 O .4 .5 .22 #FFFF00 O .4 .5 .15 #FF0000 R .37 .38 .43 .62 w",
    // Quirquistão
    "H #E8112D O .5 .5 .3 #FFEF00 O .5 .5 .18 #E8112D O .5 .5 .12 #FFEF00",
    // Rep. Centro-Africana
    "H #003082 w #289728 #FFCE00 R .42 0 .58 1 #D21034 S .15 .12 .1 #FFCE00",
    // Rep. Dem. Congo
    "H #007FFF P 0 .78 0 1 .2 1 1 .22 1 0 .8 0 #F7D618 P 0 .88 0 1 .08 1 1 .12 1 0 .92 0 #CE1021 "
    "S .17 .22 .15 #F7D618",
    // Rep. Dominicana
    "H w R 0 0 .42 .4 #002D62 R .58 0 1 .4 #CE1126 R 0 .6 .42 1 #CE1126 R .58 .6 1 1 #002D62 "
    "O .5 .5 .07 #207A3A",
    // Rep. Tcheca
    "H w #D7141A P 0 0 .5 .5 0 1 #11457E",
    // Romênia
    "V #002B7F #FCD116 #CE1126",
    // Ruanda
    "H #00A1DE*2 #FAD201*1 #20603D*1 O .82 .26 .1 #E5BE01",
    // Rússia
    "H w #0039A6 #D52B1E",
    // Samoa
    "H #CE1126 R 0 0 .5 .5 #002B7F S .22 .14 .06 w S .34 .24 .05 w S .27 .38 .06 w "
    "S .14 .28 .05 w",
    // San Marino
    "H w #5EB6E4 O .5 .5 .13 #F1BF31 O .5 .5 .08 #5EB6E4",
    // Santa Lúcia
    "H #65CFFF P .5 .1 .75 .9 .25 .9 w P .5 .2 .7 .9 .3 .9 k P .5 .52 .75 .9 .25 .9 #FCD116",
    // São Cristovão e Neves
    "H #FCD116 P 0 0 .8 0 0 .8 #009E49 P 1 .2 1 1 .2 1 #CE1126 P 0 .9 0 1 .1 1 1 .1 1 0 .9 0 k "
    "S .38 .62 .07 w S .62 .38 .07 w",
    // São Tomé e Príncipe
    "H #12AD2B*3 #FFCE00*4 #12AD2B*3 P 0 0 .26 .5 0 1 #D21034 S .46 .5 .1 k S .7 .5 .1 k",
    // São Vicente e Granadinas
    "V #002674*1 #FCD116*2 #009E60*1 P .4 .36 .46 .46 .4 .56 .34 .46 #009E60 "
    "P .6 .36 .66 .46 .6 .56 .54 .46 #009E60 P .5 .52 .56 .62 .5 .72 .44 .62 #009E60",
    // Senegal
    "V #00853F #FDEF42 #E31B23 S .5 .5 .16 #00853F",
    // Serra Leoa
    "H #1EB53A w #0072C6",
    // Sérvia
    "H #C6363C #0C4076 w R .22 .22 .38 .74 #C6363C R .28 .28 .32 .62 w R .24 .38 .36 .44 w",
    // Seychelles
    "H #007A3D P 0 1 0 0 .33 0 #003F87 P 0 1 .33 0 .67 0 #FCD856 P 0 1 .67 0 1 0 1 .33 #D62828 "
    "P 0 1 1 .33 1 .67 w",
    // Singapura
    "H #EF3340 w Q .2 .26 .17 .06 0 w S .33 .26 .05 w",
    // Síria
    "H #CE1126 w k S .36 .5 .1 #007A3D S .64 .5 .1 #007A3D",
    // Somália
    "H #4189DD S .5 .5 .28 w",
    // Sri Lanka
    "H #FFB700 R .05 .08 .13 .92 #00534E R .13 .08 .21 .92 #EB7400 R .25 .08 .95 .92 #8D153A "
    "P .44 .3 .7 .3 .74 .7 .44 .7 #FFB700",
    // Suazilândia
    "H #3E5EB9*3 #FFD900*1 #B10C0C*6 #FFD900*1 #3E5EB9*3 O .5 .5 .2 w P .5 .3 .66 .5 .5 .7 k",
    // Sudão
    "H #D21034 w k P 0 0 .33 .5 0 1 #007229",
    // Suécia
    "H #006AA7 C .36 .5 .2 #FECC00",
    // Suiça
    "H #DA291C R .44 .18 .56 .82 w R .32 .41 .68 .59 w",
    // Suriname
    "H #377E3F*2 w*1 #B40A2D*4 w*1 #377E3F*2 S .5 .5 .18 #ECC81D",
    // Tadjquistão
    "H #CC0000*2 w*3 #006600*2 P .42 .56 .44 .44 .5 .5 .56 .44 .58 .56 #F8C300",
    // Tailândia
    "H #A51931*1 #F4F5F8*1 #2D2A4A*2 #F4F5F8*1 #A51931*1",
    // Taiti
    "H #CE1126*1 w*2 #CE1126*1 O .5 .5 .15 #FFC72C R .4 .54 .6 .62 #003DA5",
    // Taiwan
    "H #FE0000 R 0 0 .5 .5 #000095 O .25 .25 .13 w",
    // Tânzania
    "H #FCD116 P 0 0 .74 0 0 .74 #1EB53A P 1 .26 1 1 .26 1 #00A3DD "
    "P 0 .86 0 1 .14 1 1 .14 1 0 .86 0 k",
    // Togo
    "H #006A4E #FFCE00 #006A4E #FFCE00 #006A4E R 0 0 .4 .6 #D21034 S .2 .3 .16 w",
    // Tonga
    "H #C10000 R 0 0 .42 .5 w R .18 .1 .24 .4 #C10000 R .1 .22 .32 .28 #C10000",
    // Trinidad e Tobago
    "H #DA1A35 P 0 0 .3 0 1 1 .7 1 w P .07 0 .24 0 .93 1 .76 1 k",
    // Tunísia
    "H #E70013 O .5 .5 .28 w Q .52 .5 .2 .06 0 #E70013 S .57 .5 .08 #E70013",
    // Turcomenistão
    "H #00843D R .12 0 .3 1 #D22630 Q .54 .3 .15 .05 0 w S .66 .3 .05 w",
    // Turquia
    "H #E30A17 Q .4 .5 .28 .08 0 w S .62 .5 .1 w",
    // Ucrânia
    "H #0057B7 #FFD700",
    // Uganda
    "H k #FCDC04 #D90000 k #FCDC04 #D90000 O .5 .5 .2 w",
    // Uruguai
    "H w #0038A8 w #0038A8 w #0038A8 w #0038A8 w R 0 0 .4 .56 w O .2 .28 .15 #FCD116",
    // Uzbesquistão
    "H #0099B5*10 #CE1126*1 w*10 #CE1126*1 #1EB53A*10 Q .13 .17 .12 .04 0 w",
    // Vanuatu
    "H #D21034 #009543 R 0 .42 1 .58 k P 0 0 .45 .5 0 1 #FDCE12 P 0 .1 .37 .5 0 .9 k",
    // Venezuela
    "H #FFCC00 #00247D #CF142B S .3 .54 .05 w S .4 .44 .05 w S .5 .41 .05 w S .6 .44 .05 w "
    "S .7 .54 .05 w",
    // Vietnã
    "H #DA251D S .5 .5 .3 #FFFF00",
    // Zâmbia
    "H #198A00 R .6 .4 .7 1 #DE2010 R .7 .4 .8 1 k R .8 .4 .9 1 #EF7D00 O .8 .2 .1 #EF7D00",
    // Zimbabue
    "H #006400 #FFD200 #D40000 k #D40000 #FFD200 #006400 P 0 0 .42 .5 0 1 w "
    "S .13 .5 .12 #D40000",
    // Personalizado
    "H #6E7B85 O .5 .5 .3 w O .5 .5 .12 #6E7B85",
}};

QColor cor(const QString& t) {
    if (t.startsWith('#')) return QColor(t);
    switch (t.isEmpty() ? ' ' : t[0].toLatin1()) {
    case 'w': return QColor(255, 255, 255);
    case 'k': return QColor(0, 0, 0);
    case 'r': return QColor(0xCE, 0x11, 0x26);
    case 'b': return QColor(0x00, 0x33, 0xA0);
    case 'n': return QColor(0x01, 0x21, 0x69);
    case 'l': return QColor(0x75, 0xAA, 0xDB);
    case 'g': return QColor(0x00, 0x7A, 0x3D);
    case 'y': return QColor(0xFC, 0xD1, 0x16);
    case 'o': return QColor(0xFF, 0x82, 0x00);
    default: return QColor(128, 128, 128);
    }
}

// A colour token, with or without its weight ("G", "#00A3E0", "W*2").
bool ehcor(const QString& t) {
    const QString c = t.section('*', 0, 0);
    return (c.size() == 7 && c.startsWith('#')) ||
           (c.size() == 1 && QStringLiteral("wkrbnlgyo").contains(c));
}

bool numero(const QString& t) {
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

QPainterPath estrela(QPointF c, double r, int pontas) {
    QPainterPath p;
    const double interno = pontas == 5 ? r * 0.382 : r * 0.577;
    for (int i = 0; i < 2 * pontas; ++i) {
        const double a = -M_PI / 2 + i * M_PI / pontas;
        const double raio = i % 2 == 0 ? r : interno;
        const QPointF q(c.x() + raio * std::cos(a), c.y() + raio * std::sin(a));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// A band of `largura` along the line from a to b, drawn past both ends (the
// flag's clip cuts it).
void faixa(QPainter& p, QPointF a, QPointF b, double largura, const QColor& c) {
    p.setPen(QPen(c, largura, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = b - a;
    p.drawLine(a - d, b + d);
    p.setPen(Qt::NoPen);
}

void uniao(QPainter& p, double w, double h) {
    p.save();
    const QRectF q(0, 0, w / 2, h / 2);
    p.setClipRect(q);
    p.fillRect(q, cor("n"));
    faixa(p, q.topLeft(), q.bottomRight(), h * 0.1, Qt::white);
    faixa(p, q.bottomLeft(), q.topRight(), h * 0.1, Qt::white);
    faixa(p, q.topLeft(), q.bottomRight(), h * 0.035, cor("r"));
    faixa(p, q.bottomLeft(), q.topRight(), h * 0.035, cor("r"));
    p.fillRect(QRectF(q.center().x() - h * 0.06, 0, h * 0.12, q.height()), Qt::white);
    p.fillRect(QRectF(0, q.center().y() - h * 0.06, q.width(), h * 0.12), Qt::white);
    p.fillRect(QRectF(q.center().x() - h * 0.035, 0, h * 0.07, q.height()), cor("r"));
    p.fillRect(QRectF(0, q.center().y() - h * 0.035, q.width(), h * 0.07), cor("r"));
    p.restore();
}

// Bands of a weighted list of colours ("c" or "c*n") across the length.
void faixas(QPainter& p, const QStringList& itens, double w, double h, bool horizontais) {
    std::vector<std::pair<QColor, int>> f;
    int total = 0;
    for (const QString& i : itens) {
        const int k = i.indexOf('*');
        const int peso = k < 0 ? 1 : i.mid(k + 1).toInt();
        f.emplace_back(cor(k < 0 ? i : i.left(k)), peso);
        total += peso;
    }
    double pos = 0;
    const double comprimento = horizontais ? h : w;
    for (const auto& [c, peso] : f) {
        const double passo = comprimento * peso / std::max(total, 1);
        p.fillRect(horizontais ? QRectF(0, pos, w, passo) : QRectF(pos, 0, passo, h), c);
        pos += passo;
    }
}

void desenha(QPainter& p, const char* programa, double w, double h) {
    const QStringList t = QString::fromLatin1(programa).split(' ', Qt::SkipEmptyParts);
    p.setPen(Qt::NoPen);
    qsizetype i = 0;
    auto n = [&] { return i < t.size() ? t[i++].toDouble() : 0.0; };
    auto c = [&] { return i < t.size() ? cor(t[i++]) : QColor(); };
    while (i < t.size()) {
        const QString op = t[i++];
        if (op == "H" || op == "V") {
            QStringList itens;
            while (i < t.size() && ehcor(t[i])) itens << t[i++];
            faixas(p, itens, w, h, op == "H");
        } else if (op == "R") {
            const double x0 = n(), y0 = n(), x1 = n(), y1 = n();
            p.fillRect(QRectF(QPointF(x0 * w, y0 * h), QPointF(x1 * w, y1 * h)), c());
        } else if (op == "P") {
            QPolygonF poly;
            while (i + 1 < t.size() && numero(t[i])) {
                const double x = n(), y = n();
                poly << QPointF(x * w, y * h);
            }
            p.setBrush(c());
            p.drawPolygon(poly);
        } else if (op == "O") {
            const double x = n(), y = n(), r = n();
            p.setBrush(c());
            p.drawEllipse(QPointF(x * w, y * h), r * h, r * h);
        } else if (op == "S" || op == "E") {
            const double x = n(), y = n(), r = n();
            p.setBrush(c());
            p.drawPath(estrela(QPointF(x * w, y * h), r * h, op == "S" ? 5 : 6));
            if (op == "E") {
                // Two triangles: the second turned half a turn.
                QPainterPath t2;
                for (int k = 0; k < 3; ++k) {
                    const double a = M_PI / 2 + k * 2 * M_PI / 3;
                    const QPointF q(x * w + r * h * std::cos(a), y * h + r * h * std::sin(a));
                    if (k == 0)
                        t2.moveTo(q);
                    else
                        t2.lineTo(q);
                }
                t2.closeSubpath();
                p.drawPath(t2);
            }
        } else if (op == "Q") {
            const double x = n(), y = n(), r = n(), dx = n(), dy = n();
            QPainterPath disco, corte;
            disco.addEllipse(QPointF(x * w, y * h), r * h, r * h);
            corte.addEllipse(QPointF(x * w + dx * h, y * h + dy * h), 0.8 * r * h, 0.8 * r * h);
            p.setBrush(c());
            p.drawPath(disco.subtracted(corte));
        } else if (op == "C") {
            const double x = n(), y = n(), b = n() * h;
            const QColor k = c();
            p.fillRect(QRectF(x * w - b / 2, 0, b, h), k);
            p.fillRect(QRectF(0, y * h - b / 2, w, b), k);
        } else if (op == "X") {
            const double b = n() * h;
            const QColor k = c();
            faixa(p, QPointF(0, 0), QPointF(w, h), b, k);
            faixa(p, QPointF(0, h), QPointF(w, 0), b, k);
        } else if (op == "Z") {
            const double x = n() * w;
            const int dentes = std::max(1, int(n()));
            QPolygonF poly;
            poly << QPointF(0, 0) << QPointF(x, 0);
            for (int k = 0; k < dentes; ++k) {
                poly << QPointF(x + 0.1 * w, (k + 0.5) * h / dentes)
                     << QPointF(x, (k + 1.0) * h / dentes);
            }
            poly << QPointF(0, h);
            p.setBrush(c());
            p.drawPolygon(poly);
        } else if (op == "U") {
            uniao(p, w, h);
        }
    }
}

}  // namespace

QPixmap desenhabandeirapais(int pais, int largura, int altura) {
    if (pais < 0 || pais >= kNumPaises || largura < 3 || altura < 3) return {};
    // Drawn four times larger and scaled down: the small stars and discs
    // keep their shapes as shades.
    constexpr int kEscala = 4;
    const int w = (largura - 2) * kEscala, h = (altura - 2) * kEscala;
    QImage grande(w, h, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::white);
    {
        QPainter p(&grande);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(QRect(0, 0, w, h));
        desenha(p, kBandeiras[size_t(pais)], w, h);
    }
    QPixmap pm(largura, altura);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.drawImage(
        1, 1,
        grande.scaled(largura - 2, altura - 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QColor(70, 70, 70));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, largura - 1, altura - 1));
    return pm;
}

}  // namespace vz
