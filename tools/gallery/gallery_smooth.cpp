// Gallery pages of the smooth controls and the markup renderer: the career
// table as the history screens write it, a panel with a rounded shadowed fill
// and a match report, the club-name labels, the main screen's progress bar at
// 30 % and a message dialog with its Ok button.
#include <QPainter>

#include "controls/smooth/markup_gdip.h"
#include "controls/smooth/picture_container.h"
#include "controls/smooth/smooth_label.h"
#include "controls/smooth/smooth_message_dialog.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/smooth/smooth_progress_bar.h"
#include "platform/graphics.h"
#include "shell/markup_text.h"
#include "tools/gallery/gallery.h"

namespace {

using namespace vz;
using namespace vz::smooth;

// The match-event icons, as the report and history screens hold them.
void addIcons(TGDIPPictureContainer& box) {
    // Each name has two spellings: upper case finds the resource, and the lower-case form is the
    // key under which the container keeps the picture. The IMG tags in the pages below use the
    // lower-case form, so a new icon must be added to this list before markup can show it.
    for (const char* name : {"i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"}) {
        Bytes b = resources::bytes(QString(name).toUpper());
        // An icon whose resource comes back empty is left out of the container altogether, so no
        // entry without picture data is made.
        if (!b.empty()) box.Items()->add(name).Picture().loadFromStream(b);
    }
}

// A new QImage holds undefined pixels, so the fill gives each page a known background before
// anything is blended over it.
QImage sheet(int w, int h, TColor back) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(toQColor(back));
    return img;
}

// A dark green like the screens' background, with a lighter stripe so the
// translucent parts show.
QImage pitch(int w, int h) {
    QImage img = sheet(w, h, rgb(20, 70, 30));
    QPainter p(&img);
    // The stripes are 20 pixels wide with a 40 pixel step: at a width of 100 they cover 0 to 19,
    // 40 to 59 and 80 to 99, and the base green stays between them.
    for (int x = 0; x < w; x += 40) p.fillRect(x, 0, 20, h, QColor(28, 86, 38));
    return img;
}

void pageMarkupTable(gallery::Shots& shots) {
    TGDIPPictureContainer icons;
    addIcons(icons);
    // The player's career table, a name with markup characters escaped.
    const std::string club = escapamarkup("Atlético <Vila> & Cia");
    // Only the club name goes through the escape; escaping the joined string would turn the tags
    // themselves into text. Each IND gives the x of the next column, and the header icons stand 2
    // or 3 pixels left of their figures (205 against 207, 292 against 295). The second row has no
    // year and starts at 40, so it reads as part of 2012. The totals are typed in, not computed:
    // 31 + 5 + 36 = 72 and 12 + 1 + 9 = 22, so a changed row needs a changed total.
    const std::string table =
        "<FONT face=\"Arial\" size=\"9\"><SHAD><b>Carreira de Zélio Pereirambo</b></SHAD><br>"
        "<IND x=\"5\">Ano <IND x=\"40\">Clube <IND x=\"173\">J<IND x=\"205\"><IMG "
        "src=\"i_gol\"><IND x=\"235\"><IMG src=\"i_ca\"><IND x=\"265\"><IMG src=\"i_cv\"><IND "
        "x=\"292\"><IMG src=\"i_ct\"><br>"
        "2012<IND x=\"40\">" +
        club +
        "<IND x=\"173\">31<IND x=\"207\">12<IND x=\"238\">4<IND x=\"268\">0<IND x=\"295\">1<br>"
        "<IND x=\"40\">EC Anhumbé<IND x=\"173\">5<IND x=\"207\">1<IND "
        "x=\"238\">0<IND x=\"268\">1<IND x=\"295\">0<br>"
        "2011<IND x=\"40\">EC Anhumbé<IND x=\"173\">36<IND x=\"207\">9<IND "
        "x=\"238\">6<IND x=\"268\">0<IND x=\"295\">2<br>"
        "<b>Total na carreira:<IND x=\"173\">72<IND x=\"207\">22<IND x=\"238\">10<IND "
        "x=\"268\">1 <IND x=\"295\">3</b></FONT>";
    QImage img = sheet(340, 110, clWhite);
    QPainter p(&img);
    TGPGraphics g(&p);
    g.SetSmoothingMode(gp::SmoothingModeAntiAlias);
    markup::Params par;
    par.rect = {4, 4, 336, 106};
    par.shadowOffset = 1;
    par.shadowColor = clSilver;
    par.lineSpacing = 2;
    markup::Result r;
    TFont font{"Tahoma", 8, clBlack};
    MarkupDrawGDIP(&g, font, table, par, nullptr, &icons, r);
    p.end();
    shots.save("TMarkup-table", img);
}

void pagePanel(gallery::Shots& shots) {
    // Declared before the panel, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the icons outlive the panel.
    TGDIPPictureContainer icons;
    addIcons(icons);
    TVzSmoothPanel panel;
    panel.resize(360, 200);
    panel.PictureContainer = &icons;
    TGDIPFill& f = *panel.Fill();
    f.setColor(0xF6F1EE);
    f.setColorTo(0xD8C8BC);
    f.setBorderColor(0x74706F);
    f.setRounding(10);
    f.setShadowOffset(10);
    f.setShadowColor(clBlack);
    f.setOpacity(235);
    TVzSmoothPanelCaption& c = panel.Caption();
    c.setText("Gols e cartões");
    c.setFont(TFont{"Arial", 12, clBlack, true});
    c.setColorStart(0x1C72B0);
    c.setColorEnd(0x0E3A5C);
    c.setLocation(plTopCenter);
    c.setHTMLFont(TFont{"Arial", 8, clBlack});
    c.setHTMLShadowOffset(1);
    c.setHTMLShadowColor(clWhite);
    // The custom location goes with the left and top set next, which put the report at 12, 30,
    // under the caption at the top centre.
    c.setHTMLLocation(plCustom);
    c.setHTMLLeft(12);
    c.setHTMLTop(30);
    // One side's goals are aligned left with the icon first, the other's right with the icon last,
    // and the score runs on from line to line: 1x0, 1x1, 2x1. SHAD and FONT close after the third
    // goal, so the cards and the substitution are written without them.
    c.setHTMLText(
        "<FONT size=\"8\" face=\"Arial\"><SHAD>"
        "<P align=\"left\"><IMG src=\"i_gol\"> 1x0 Zélio Pereirambo 12/1º</p>"
        "<P align=\"right\">1x1 Tonélio Limaruá 33/1º (P) <IMG src=\"i_gol\"></p>"
        "<P align=\"left\"><IMG src=\"i_gol\"> 2x1 Zélio Pereirambo 71/2º (F)</p></SHAD></font>"
        "<P align=\"left\"><IMG src=\"i_ca\"> Betúlio Salumbé 40/1º<br>"
        "<IMG src=\"i_cv\"> Caivo Rochambé 88/2º<br>"
        "<IMG src=\"i_sub\"> <b>Didélio</b> por <u>Nicarvo</u> 60/2º <IMG src=\"i_ct\">");
    // The sheet is the 360 by 200 panel with 10 pixels added on each side, and the translation
    // below moves the panel's origin to that margin. The panel is drawn straight into the picture
    // and is not shown as a window.
    QImage img = sheet(380, 220, clBtnFace);
    QPainter p(&img);
    p.translate(10, 10);
    TGPGraphics g(&p);
    g.SetSmoothingMode(gp::SmoothingModeAntiAlias);
    panel.DrawPanel(&g);
    p.end();
    shots.save("TVzSmoothPanel", img);
}

void pageLabel(gallery::Shots& shots) {
    QImage img = sheet(300, 190, clBtnFace);
    QPainter p(&img);
    // Save and restore keep each y counted from the top of the sheet. Without them the
    // translations would add up: the second label would land at 5 + 65 = 70 and the third at 195,
    // below the 190 pixel sheet.
    auto draw = [&](TVzSmoothLabel& l, int y) {
        p.save();
        p.translate(10, y);
        TGPGraphics g(&p);
        l.DrawLabel(&g);
        p.restore();
    };
    TVzSmoothLabel a;
    a.resize(280, 50);
    a.Caption().setText("EC Anhumbé");
    a.Caption().setFont(TFont{"Tahoma", 16, clBlack, true});
    a.Caption().setLocation(plBottomLeft);
    a.Caption().setColorStart(0xFF8000);
    a.Caption().setColorEnd(0x400000);
    draw(a, 5);
    TVzSmoothLabel b;
    b.resize(280, 50);
    b.Caption().setText("Atlético Vilarumbá");
    b.Caption().setFont(TFont{"Tahoma", 16, clBlack, true});
    b.Caption().setColorStart(0x0000C0);
    b.Caption().setColorEnd(clNone);
    // The shadow has a text and font of its own, so both repeat the caption's; a change to one
    // must be made to the other or the two will no longer match.
    b.CaptionShadow().setText("Atlético Vilarumbá");
    b.CaptionShadow().setFont(TFont{"Tahoma", 16, clBlack, true});
    b.CaptionShadow().setColorStart(0x808080);
    b.CaptionShadow().setColorEnd(clNone);
    b.setCaptionShadowVisible(true);
    b.setCaptionShadowOffsetLeft(2);
    b.setCaptionShadowOffsetTop(2);
    draw(b, 65);
    TVzSmoothLabel c;
    c.resize(280, 50);
    // Of the three labels this one alone sets up a fill, and it turns transparency off to go with
    // it.
    c.setTransparent(false);
    c.Fill().setColor(0x00A000);
    c.Fill().setColorTo(0x005000);
    c.Fill().setRounding(2);
    c.Fill().setRoundingType(rtRight);
    c.Fill().setShadowOffset(0);
    c.Caption().setText("Clube Verde");
    c.Caption().setFont(TFont{"Tahoma", 16, clBlack, true});
    c.Caption().setColorStart(clWhite);
    c.Caption().setColorEnd(0xC0FFC0);
    draw(c, 125);
    p.end();
    shots.save("TVzSmoothLabel", img);
}

void pageProgressBar(gallery::Shots& shots) {
    QImage img = sheet(240, 70, clBtnFace);
    QPainter p(&img);
    // Each call builds a new bar, so no setting passes from one sample to the next. The width of
    // 210 leaves 15 pixels on either side of the 240 pixel sheet.
    auto bar = [&](int y, TColor from, TColor to, TColor text) {
        TVzSmoothProgressBar b;
        b.resize(210, 22);
        // Both animations are off because a still picture should not depend on the moment at which
        // it is drawn.
        b.setProgressAnimation(false);
        b.setGlowAnimation(false);
        TGDIPProgress& a = b.Appearance();
        a.BackGroundFill().setColor(0x808080);
        a.BackGroundFill().setColorTo(0xC0C0C0);
        a.BackGroundFill().setBorderWidth(0);
        a.ProgressFill().setColor(from);
        a.ProgressFill().setColorTo(to);
        a.ProgressFill().setGradientType(gtAngle);
        a.ProgressFill().setBorderWidth(0);
        a.setFont(TFont{"Tahoma", 8, clBlack, true});
        a.setProgressFont(TFont{"Tahoma", 8, text, true});
        a.setValueVisible(true);
        b.setPosition(30);
        p.save();
        p.translate(15, y);
        TGPGraphics g(&p);
        b.DrawBar(&g);
        p.restore();
    };
    bar(10, clWhite, clBlack, clWhite);
    bar(40, 0x00C000, 0x004000, clWhite);
    p.end();
    shots.save("TVzSmoothProgressBar", img);
}

void pageMessageDialog(gallery::Shots& shots) {
    TVzSmoothMessageDialog d;
    d.AddButton("Ok");
    // The preset comes first so that the margin, colours and fonts set after it have the last
    // word.
    d.ApplyStylePreset(4);
    d.setMargin(20);
    d.Fill.setColor(0x00A000);
    d.Fill.setColorTo(0x002000);
    d.Fill.setOpacity(230);
    d.Fill.setOpacityTo(230);
    d.Fill.setShadowOffset(0);
    // Index 0 exists only because the Ok button was added above.
    d.Buttons[0]->setColor(0x40C040);
    d.Buttons[0]->setColorFocused(0x60E060);
    d.HTMLText.setFont(TFont{"Arial", 9, clWhite});
    d.HTMLText.setShadowColor(clBlack);
    d.HTMLText.setShadowOffset(1);
    d.setHTMLText(
        "<SHAD><b>Proposta recebida</b><br><br>"
        "Jogador<IND x=\"110\">Zélio Pereirambo<br>"
        "Clube<IND x=\"110\">" +
        escapamarkup("Atlético <Vila> & Cia") + "<br>Valor<IND x=\"110\">$ 1.250.000</SHAD>");
    // The steps depend on each other: the measured sizes give the form size, placing the buttons
    // returns the size used for the surface, and drawing takes the same measurements again.
    // Changes to text, fonts or buttons belong before the measuring.
    const DialogSizes s = d.Measure();
    const QSize size = d.PlaceButtons(s, d.FormSize(s));
    QImage surface(size, QImage::Format_ARGB32_Premultiplied);
    d.DrawSurface(surface, s);
    // The background is 40 pixels larger each way, which leaves a 20 pixel border around the
    // dialog, and its stripes show how far the fill lets them through.
    QImage img = pitch(size.width() + 40, size.height() + 40);
    QPainter p(&img);
    p.drawImage(20, 20, surface);
    p.end();
    shots.save("TVzSmoothMessageDialog", img);
}

// The dialog's thirteen looks, each with a caption, a text, a progress bar
// half full and two buttons (the first one focused).
void pageMessageDialogPresets(gallery::Shots& shots) {
    const int cols = 4, cellW = 250, cellH = 190;
    // The row count is rounded up: (13 + 3) / 4 = 4 rows, so the sheet is 1000 by 760 and the last
    // row holds a single dialog. The 13 here must agree with the loop's limit.
    QImage img(cols * cellW, (13 + cols - 1) / cols * cellH, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(90, 110, 90));
    QPainter p(&img);
    for (int n = 0; n < 13; ++n) {
        // A new dialog for each look keeps one preset's settings from carrying over into the next.
        TVzSmoothMessageDialog d;
        d.AddButton("Sim", mrYes);
        d.AddButton("Não", mrNo);
        d.ApplyStylePreset(n);
        d.setMargin(8);
        d.Caption = "Estilo " + std::to_string(n);
        d.HTMLText.setFont(TFont{"Tahoma", 8, clBlack});
        d.setHTMLText("Vender o jogador<br>por <b>$ 1.250.000</b>?");
        d.setProgressVisible(true);
        d.setProgressValue(50);
        const DialogSizes s = d.Measure();
        const QSize size = d.PlaceButtons(s, d.FormSize(s));
        QImage surface(size, QImage::Format_ARGB32_Premultiplied);
        d.DrawSurface(surface, s);
        // Number 6 goes to column 2, row 1, at 510, 200. Nothing clips the drawing, so a dialog
        // larger than 240 by 180 would run into the neighbouring cell.
        p.drawImage(n % cols * cellW + 10, n / cols * cellH + 10, surface);
    }
    p.end();
    shots.save("TVzSmoothMessageDialog-presets", img);
}

// The pages share nothing but the shots they save to; each builds its own controls and picture, so
// their order is free.
void pageSmooth(gallery::Shots& shots) {
    pageMarkupTable(shots);
    pagePanel(shots);
    pageLabel(shots);
    pageProgressBar(shots);
    pageMessageDialog(shots);
    pageMessageDialogPresets(shots);
}

}  // namespace

// One registered name covers six pictures, each saved under a name of its own.
VZ_GALLERY_PAGE("TVzSmooth", pageSmooth);
