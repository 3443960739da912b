// One stored record of every kind of the entity model, members set away from their defaults:
// the entity seeds of the record fuzz harness and the fixtures of the entity tests. The kinds
// are numbered as the harness's row byte names them: 1 to 15 an object, a container, an
// entity, a document, a formwork, a constant and a variable bar position, a bar, a
// representative bar and the six series (in the order of CKonstSerijaUosnovi ...
// CPromSerijaUpoprecnomPreseku), 16 to 21 a dimension, a specifier, a table check, the two
// section symbols and assembly reinforcement, 22 to 26 a cross section, a mesh position, a
// mesh, a mesh in section and a BAMTEC area, 27 a stored wizard input.
#pragma once

#include "testkit/TestKlase.h"
#include "entitystore/WizardData.h"

class COblastZaPravljenjeBamTecProstiraka;

#include <memory>
#include <string>
#include <vector>

namespace UzorciEntiteta
{
constexpr int kPrvaSerija = 10;
constexpr int kPrvaReferenca = kPrvaSerija + 6;
constexpr int kPoprecniPresek = kPrvaReferenca + 6;
constexpr int kPozicijaMreze = kPoprecniPresek + 1;
constexpr int kMreza = kPoprecniPresek + 2;
constexpr int kMrezaUPreseku = kPoprecniPresek + 3;
constexpr int kOblastZaBamTec = kPoprecniPresek + 4;
constexpr int kWizard = kPoprecniPresek + 5;
constexpr int kBrojVrsta = kPoprecniPresek + 6;

// A BAMTEC area of 6 x 4 m (drawing units of 1 m) with a hole, bands in all four
// directions (that of direction 1 with its own boundary), an obstacle of each closed kind and an
// edge line, output data with codes up to 255 and the bars of every direction.
COblastZaPravljenjeBamTecProstiraka* PunaOblastZaBamTec();

// A new object of kind 1 to kBrojVrsta - 1 (the entity of the test classes otherwise).
AcDbObject* Napravi(int vrsta);

// The DWG record of an object as the drawing's filer writes it.
std::string Dwg(const AcDbObject* objekat, AcDbDatabase& db);
// Reads a DWG record into an object; true when it was read.
bool CitajDwg(AcDbObject* objekat, AcDbDatabase& db, const std::string& bajtovi);

// A record as it was written: its name ("position.dwg"), its kind (0 a whole drawing as DXF
// text), the drawing its ids name and its bytes.
struct SZapis
{
    std::string ime;
    int vrsta;
    AcDbDatabase* db;
    std::string bajtovi;
};

// The drawings of the samples: the test classes' one, and a document with a formwork whose
// positions hold one record of every other kind. With primer that document is the example
// script's drawing with bar positions: in centimetres at a readable scale (the bar's legs 1.50
// and 0.75 m), its entities apart and its mesh one whole catalogue Q188 sheet. The wizard
// inputs, one of the test kind and one of kind 9, which no factory makes, are read with the test
// kind registered while the samples live (unless a registration of kind 4 lives already).
class CUzorci
{
public:
    explicit CUzorci(bool primer = false);
    CUzorci(const CUzorci&) = delete;
    CUzorci& operator=(const CUzorci&) = delete;

    std::unique_ptr<CRegisterWizardFactory> wizard;
    SCrtez test;
    AcDbDatabase db;
    std::vector<SZapis> zapisi;
};
} // namespace UzorciEntiteta
