// A dialog's whole state as text, and a dialog worked control by control with what each step
// changed: with uzorak::Proveri a record where a handler's missing or wrong effect on any
// control (its text, check, list, selection, enable, visibility, focus, place, or a preview's
// picture) shows.
#pragma once

#include "ui/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace stanje
{
struct SOpcije
{
    // Controls never worked (IDOK and IDCANCEL never are, nor push buttons not in `dugmad`).
    std::vector<int> preskoci;
    // Push buttons that are clicked (a nested dialog they open ends with Cancel, a message box
    // takes its default answer, a popup menu is dismissed).
    std::vector<int> dugmad;
    // Texts typed into each edit in turn, each committed by moving the focus on.
    std::vector<std::wstring> unosi{L"0", L"12.5", L"-3"};
    // Items picked in a list: at most this many, spread over the list, the last one always.
    int stavki = 6;
    // Controls whose picture is part of the state: the counts of its most used colours and where
    // its ink lies.
    std::vector<int> slike;
    // And of every control of a class other than the standard controls' (previews, grids).
    bool slikeOstalih = true;
    // Lines of the state that no control shows (a preview's drawing, the dialog's members).
    std::function<std::string()> dodatno;
    // Buttons are clicked by a BM_CLICK sent to them, not by the mouse at their middle: for a
    // dialog where another control's rectangle lies over them (a combo box is as high as its
    // open list).
    bool klikPorukom = false;
};

// One line per child control, in the order of the children: its id (or #n for one without),
// class, v visible / e enabled / f focused, its text, and what its kind holds (check, selection,
// items), its place in the dialog; then the pictures and the extra lines.
std::vector<std::string> Stanje(HWND dijalog, const SOpcije& opcije = {});

// Works each visible, enabled control in turn (each check box twice, each radio button, each
// list's items, each edit's texts, the push buttons named) and writes each step with the lines of
// the state that it changed. The record begins with the whole state.
std::string Isprobaj(HWND dijalog, const SOpcije& opcije = {});

// The changed lines between two states, as Isprobaj writes them.
std::string Promene(const std::vector<std::string>& pre, const std::vector<std::string>& posle);

// Further steps a test takes by hand (grid cells, drawing picks, a control Isprobaj left in
// another state), written as Isprobaj writes its own: each call after a step pumps the messages
// and adds the step's name with the lines of the state that it changed.
class Koraci
{
public:
    Koraci(HWND dijalog, const SOpcije& opcije);
    void operator()(const std::string& opis);
    const std::string& Zapis() const { return m_zapis; }

private:
    HWND m_dijalog;
    const SOpcije& m_opcije;
    std::vector<std::string> m_stanje;
    std::string m_zapis;
};
} // namespace stanje
