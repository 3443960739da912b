// The mesh cutting plan of one formwork (or of the whole drawing, under an invalid id): per
// sheet type its pieces and its cut stock sheets.
#pragma once

#include "entitystore/Id.h"
#include "entitystore/TablaIsecenaNaParcad.h"
#include "classlib/CString.h"

#include <vector>

// A piece of a sheet type: its size b x l (metres), its position's number and additional mark,
// its cutting index.
struct ENTITYSTORE_API SParceMreze
{
    double dDimenzija1 = 0;
    double dDimenzija2 = 0;
    int nBrojPozicije = 0;
    CString strOznaka;
    int nPodbroj = 0;
    CId idPozicije;
};

// A sheet type: the typical mesh (name, wires) on stock sheets B x L (metres), its weight per
// square metre, its key in the typical-mesh base (10000 when it is not there), metres per drawing
// unit of the cut geometry, its pieces and its cut stock sheets.
struct ENTITYSTORE_API SPlanSecenjaMreze
{
    static constexpr int kNemaUBazi = 10000;

    CString strNaziv;
    double dB = 0;
    double dL = 0;
    double dTezina = 0;
    int nKljuc = kNemaUBazi;
    double dMetaraPoJedinici = 1;
    std::vector<SParceMreze> aParcad;
    std::vector<CTablaIsecenaNaParcad> aTable;

    // The stock sheets cut, counting each cut sheet's identical ones.
    int BrojTabli() const;
};

class ENTITYSTORE_API CPlanSecenjaOplate
{
public:
    CPlanSecenjaOplate() = default;
    CPlanSecenjaOplate(const CId& id, const CString& naziv) : m_id(id), m_strNaziv(naziv) {}

    const CId& GetId() const { return m_id; }
    const CString& GetNaziv() const { return m_strNaziv; }
    const std::vector<SPlanSecenjaMreze>& GetArrMreza() const { return m_mreze; }
    std::vector<SPlanSecenjaMreze>& GetArrMreza() { return m_mreze; }

private:
    CId m_id;
    CString m_strNaziv;
    std::vector<SPlanSecenjaMreze> m_mreze;
};
