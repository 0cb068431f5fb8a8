// TForm50, the list of human managers ("Técnicos Humanos:"), with its name
// dialog TForm51 ("Nome do Técnico:"): up to six humans are listed with
// their clubs; "Adicionar novo" asks a name and adds a human without a club,
// "Remover selecionado" removes the selected one when he has neither a club
// nor a national team (else a box says why). The rules are the career
// core's (career/humans.h).
#pragma once
#include <QString>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
struct World;

class TForm50 : public Form {
    Q_OBJECT
public:
    explicit TForm50(QWidget* owner = nullptr);

    void btremoverClick();    // "Remover selecionado"
    void btadicionarClick();  // "Adicionar novo"

    // The manager row of a list row (hidden column), -1 outside the list.
    int tecnicodalinha(int row) const;

    Label* Label1 = nullptr;  // "Técnicos Humanos:"
    TGxGrid* grid1 = nullptr;
    TGradButton *btremover = nullptr, *btadicionar = nullptr, *btfechar = nullptr;

private:
    void FormCreate();
    void acrescentalinha(int numero, int tecnico, const QString& nome, const QString& clube);

    World& w_;
};

class TForm51 : public Form {
    Q_OBJECT
public:
    explicit TForm51(QWidget* owner = nullptr);

    // The name typed (every change of the box copies it here); empty when
    // nothing was typed. Closing by the window's close box keeps it, as "OK".
    QString nomenovotecnico;

    Label* Label1 = nullptr;  // "Nome do Técnico:"
    Edit* Edit1 = nullptr;
    TGradButton* btok = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool aceitanome();
};

}  // namespace vz
