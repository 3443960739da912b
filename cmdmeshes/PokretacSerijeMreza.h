// The runs of the mesh series dialog between the drawing and the dialog: a new series from the
// sample mesh of gZadnjiUnosSerijeMreza, or the editing of placed meshes. The dialog closes for
// every pick of a length or of the reference sheet, the runner picks in the drawing, keeps the
// result in the record and opens the dialog again, until OK (1) or Cancel (2). Nothing is
// written into the drawing; the caller writes the meshes from the record.
#pragma once

#include "cmdmeshes/JigRefTabla.h"
#include "cmdmeshes/SerijaMrezeDlg.h"

#include <functional>

class CAcadGlobalGraphObj;
class CDuzinaJig;

class CPokretacSerijeMreza
{
public:
    // The loop's code that opens the dialog.
    static constexpr int kDijalog = 8;

    // The jig from the record's plane and metres per unit.
    CPokretacSerijeMreza();
    CPokretacSerijeMreza(const CPokretacSerijeMreza&) = delete;
    CPokretacSerijeMreza& operator=(const CPokretacSerijeMreza&) = delete;

    // 1 after OK, 2 after Cancel; without a sample mesh 2 at once.
    int NovaSerija();
    // ids: the meshes, the first the reference mesh, the record filled from it.
    int Izmena(const CArray<CId, const CId&>& ids);

    // The two-point input of a pick and the placement of the reference sheet; replaceable, so
    // that a test can look at the drawing while they run.
    std::function<int(CDuzinaJig&)> m_fnUnosDuzine;
    std::function<void(CJigRefTabla&)> m_fnUnosRefTable;

    CJigRefTabla m_jig;
    CSerijaMrezeDlg m_dlg;

private:
    int Petlja();
    void Obris(CAcadGlobalGraphObj& grafika) const;
    void UzmiDuzinu(int izlaz);
    void RefTabla();
};

int PokreniNovuSeriju();
int PokreniEditovanjeSerije(const CArray<CId, const CId&>& ids);
