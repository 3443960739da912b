// The cutting indices of the sheets of a mesh position. A sheet is a piece to cut when it is not
// laid whole and unbent and its outline is not the whole b x l sheet; equal pieces (outlines
// and bend lines alike up to a translation) share a number. Numbers follow the pieces by length
// descending, then width descending, then first appearance; other sheets carry −1.
#pragma once

#include "entitystore/EntityStoreApi.h"

#include <optional>
#include <utility>
#include <vector>

class AcDbDatabase;
class CBaseManager;
class CId;
class CPozicijaMreze;
class CString;
class CTabla;
class S4Entity;
template <class T> class OCArray;

class ENTITYSTORE_API CIndeksiSecenja
{
public:
    // Sizes in drawing units: the position's sheet b x l, the tolerance (0.001 m in units).
    CIndeksiSecenja(double b, double l, int savijanje, double tol)
        : m_dB(b), m_dL(l), m_nSavijanje(savijanje), m_dTol(tol)
    {
    }

    bool JeParce(const CTabla& t) const;
    bool IstoParce(const CTabla& a, const CTabla& b) const;

    // Renumbers the sheets from 1; true when some index changed.
    bool Numerisi(const std::vector<CTabla*>& table) const;
    // Gives each piece of nove the index of an equal piece among postojece, else the next
    // numbers after their highest; sheets that are not pieces get −1.
    void Dodeli(const std::vector<const CTabla*>& postojece, const std::vector<CTabla*>& nove) const;

    // The sheets of the mesh (a mesh or a mesh in section, open for writing) numbered against
    // the scheduled meshes of its position; outside a position they are numbered 1, 2, ...
    static void DodeliMrezi(const S4Entity& mreza, OCArray<CTabla>& table);
    // Renumbers the position's scheduled meshes from 1, opening only those whose index changes;
    // true when some index changed. A mesh that cannot be opened for writing keeps its indices.
    static bool ObnoviPoziciju(CBaseManager& mgr, const CId& pozicija);
    // The same for every position of the drawing, or of the formwork whose type 1 has the name
    // and whose B and L are b and l (metres).
    static bool ObnoviSve(AcDbDatabase* db);
    static bool ObnoviUOplati(AcDbDatabase* db, const CId& oplata, const CString& naziv, double b, double l);

    // The rules of the position's sheets in the drawing's units; none outside a drawing.
    static std::optional<CIndeksiSecenja> ZaPoziciju(CBaseManager& mgr, const CPozicijaMreze& p);
    // The drawing's formworks in the document's list order.
    static std::vector<CId> OplateCrteza(CBaseManager& mgr);
    // The drawing's mesh positions with their formworks: formworks in the document's list order,
    // each one's positions in its list order.
    static std::vector<std::pair<CId, CId>> PozicijeCrteza(CBaseManager& mgr);
    // The ids of the position's meshes and meshes in section, in list order.
    static std::vector<CId> MrezePozicije(const CPozicijaMreze& p);
    // The sheets of an entity of a position that count: a scheduled mesh's, a scheduled mesh in
    // section's with a length across; null for any other.
    static const OCArray<CTabla>* TableMreze(const S4Entity* e);

private:
    // The pieces' classes of equal pieces, each by its members, in numbering order.
    std::vector<std::vector<CTabla*>> Klase(const std::vector<CTabla*>& parcad) const;

    double m_dB;
    double m_dL;
    int m_nSavijanje;
    double m_dTol;
};
