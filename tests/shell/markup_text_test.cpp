/*
 * Pins how escapamarkup turns angle brackets and ampersands into entities.
 */
#include <gtest/gtest.h>

#include "shell/markup_text.h"

using namespace vz;

TEST(MarkupText, NamesWithTagCharactersStayText) {
    EXPECT_EQ(escapamarkup("<b>&"), "&lt;b&gt;&amp;");
    EXPECT_EQ(escapamarkup("Grêmio & Cia"), "Grêmio &amp; Cia");
    // An ampersand already opening an entity is escaped again.
    EXPECT_EQ(escapamarkup("&lt;"), "&amp;lt;");
    EXPECT_EQ(escapamarkup(""), "");
    EXPECT_EQ(escapamarkup("Estádio Municipal"), "Estádio Municipal");
}
