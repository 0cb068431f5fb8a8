// A person's hand for the club screens' tests: clicks and keys go to the
// window at the control's place (the widget on top there gets them), text
// is typed into an edit box, an item of a drop-down list or a list box is
// chosen as a click would choose it.
#pragma once
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace vz::telas::mao {

inline void click(QWidget* w, QPoint p) {
    QWidget* janela = w->window();
    const QPoint q = w->mapTo(janela, p);
    QWidget* alvo = janela->childAt(q);
    if (!alvo) alvo = janela;
    QTest::mouseClick(alvo, Qt::LeftButton, Qt::NoModifier, alvo->mapFrom(janela, q));
}
inline void click(QWidget* w) { click(w, w->rect().center()); }

inline void key(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* janela = w->window();
    QWidget* alvo = janela->focusWidget() ? janela->focusWidget() : janela;
    QTest::keyClick(alvo, Qt::Key(k), m);
}

inline void fill(QLineEdit* e, const QString& texto) {
    click(e);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
}

inline void choose(QComboBox* c, int i) { c->setCurrentIndex(i); }

inline void clickItem(QAbstractItemView* v, int row) {
    const QModelIndex i = v->model()->index(row, 0);
    v->scrollTo(i);
    const QRect r = v->visualRect(i);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace vz::telas::mao
