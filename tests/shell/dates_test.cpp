// Golden values from Python's datetime: (date - 1899-12-30).days and
// isoweekday() % 7 + 1.
#include <gtest/gtest.h>

#include "shell/dates.h"

using namespace vz;

TEST(Datas, EncodeDecodeAndWeekday) {
    const struct {
        int ano, mes, dia;
        double data;
        int semana;
        const char* texto;
    } casos[] = {
        {2011, 1, 1, 40544, 7, "01/01/2011"},   {2012, 2, 29, 40968, 4, "29/02/2012"},
        {2012, 12, 31, 41274, 2, "31/12/2012"}, {1899, 12, 30, 0, 7, "30/12/1899"},
        {1900, 3, 1, 61, 5, "01/03/1900"},      {2060, 7, 15, 58637, 5, "15/07/2060"},
        {1899, 12, 1, -29, 6, "01/12/1899"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(codificadata(c.ano, c.mes, c.dia), c.data) << c.texto;
        int a, m, d;
        decodificadata(c.data, a, m, d);
        EXPECT_EQ(a, c.ano);
        EXPECT_EQ(m, c.mes);
        EXPECT_EQ(d, c.dia);
        EXPECT_EQ(diadasemana(c.data), c.semana) << c.texto;
        EXPECT_EQ(datatexto(c.data), c.texto);
    }
    // Day 366 of a year of 365 days is 1 January of the next year.
    EXPECT_EQ(codificadata(2011, 1, 1) + 365, codificadata(2012, 1, 1));
}
