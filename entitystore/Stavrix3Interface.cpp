#include "entitystore/Stavrix3Interface.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "os/CodePage.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace
{
AStavrix3Interface::Fabrika gFabrika = nullptr;
}

AStavrix3Interface::AStavrix3Interface() = default;
AStavrix3Interface::~AStavrix3Interface() = default;

void AStavrix3Interface::RegisterFactory(Fabrika fabrika)
{
    gFabrika = fabrika;
}

AStavrix3Interface::Fabrika AStavrix3Interface::Factory()
{
    return gFabrika;
}

void AStavrix3Interface::PosleOtvaranjaCrteza(AcDbDatabase* db)
{
    if (!gFabrika) return;
    const char* bez = std::getenv("STV_LEGACY_NO_CONVERT");
    if (bez && std::strcmp(bez, "1") == 0) return;
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    std::unique_ptr<AStavrix3Interface> konverzija(gFabrika());
    if (!konverzija)
    {
        acutPrintf(L"\nStari crtez nije preveden: nema konverzije.\n");
        return;
    }
    CDefaultBaseAutoSwitch podrazumevana(db);
    try
    {
        if (!konverzija->IsLegacy(db)) return;
    }
    catch (const std::exception& e)
    {
        acutPrintf(L"\nStari crtez nije preveden: %hs\n", e.what());
        return;
    }
    catch (...)
    {
        acutPrintf(L"\nStari crtez nije preveden.\n");
        return;
    }
    if (!CDokument::InitDocument(db))
    {
        acutPrintf(L"\nStari crtez nije preveden: crtez ne prima dokument.\n");
        return;
    }
    // A conversion that fails half-way leaves the drawing as it was opened.
    const bool bezPonistavanja = !db->undoRecording();
    db->disableUndoRecording(false);
    const int oznaka = db->beginUndoMark();
    std::wstring greska;
    try
    {
        konverzija->Convert();
    }
    catch (const std::exception& e)
    {
        greska = L": " + os::Utf8ToWide(e.what());
    }
    catch (...)
    {
        greska = L".";
    }
    if (greska.empty())
        db->dropUndoMark(oznaka);
    else
    {
        db->rollBackToUndoMark(oznaka);
        acutPrintf(L"\nStari crtez nije preveden%s\n", greska.c_str());
    }
    db->disableUndoRecording(bezPonistavanja);
}
