// Temporary graphics of a command: plain entities appended to model space of the working
// drawing while the command shows something, erased again by the command or at the end of the
// object's life.
#pragma once

#include "command/CommandApi.h"
#include "host/AcArray.h"

class AcDbEntity;
class CDuz;
class CLuk;
class CPoliLinija3d;
class CTacka;
class CVektor;

class COMMAND_API CAcadGlobalGraphObj
{
public:
    CAcadGlobalGraphObj();
    CAcadGlobalGraphObj(const CAcadGlobalGraphObj&) = delete;
    CAcadGlobalGraphObj& operator=(const CAcadGlobalGraphObj&) = delete;
    // Erases what is left.
    ~CAcadGlobalGraphObj();

    void AddLine(CDuz const& duz);
    // With the drawing's default colour.
    void AddArc(CLuk const& luk);
    // One line or arc per segment, in order.
    void AddPoliLiniju3d(CPoliLinija3d const& poli);
    void AddCircle(CTacka const& centre, double radius, CVektor const& normal);
    // The null id when the drawing cannot take it.
    AcDbObjectId AddText(CTacka const& position, wchar_t const* text, double height, double rotation,
                         AcDbObjectId style);
    // One lightweight polyline of constant width in colour 3; the null id, nothing added, for a
    // polyline that is not planar.
    AcDbObjectId AddPolilinija3d_komplet(CPoliLinija3d const& poli, double width);

    // Erase the entity added last, or all of them; entities on a locked layer are erased with
    // the layer unlocked for that time. An entity already erased is skipped.
    void RemoveLast();
    void RemoveAll();

private:
    // Appends the entity and lists it; false, nothing listed, when the drawing refused it.
    bool Dodaj(AcDbEntity* entitet, AcDbObjectId& id);
    // Erases the ids from index od on and drops them from the list.
    void Obrisi(int od);

    AcDbObjectIdArray m_ids;
};
