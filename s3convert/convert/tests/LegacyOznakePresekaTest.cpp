// The three label forms of legacy cross sections, drawn by an unconverted drawing in the host
// program and plotted: leaders to a knee (form 1), the ladder (form 2) and numbers at points
// of their own (form 3).
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/DodajUModel.h"
#include "testkit/SkriptaHosta.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace LegacyOznakePresekaTests
{
namespace
{
// Position 1, 16 mm.
class CPozicija : public ClPozicijaSipke
{
public:
    // The diameter is held twice, as m_dPrecnik and inside m_Fi, both 1.6 in centimetres for the
    // 16 mm bar. The geometry is a straight bar of 300.
    CPozicija()
    {
        m_nRedniBroj = 1;
        m_nCelik = 1;
        m_dPrecnik = 1.6;
        m_Fi = ClFi(L"16", 1.6, 1.578);
        m_Geometrija.AppendPoint(AcGePoint3d(0, 0, 0));
        m_Geometrija.AppendPoint(AcGePoint3d(300, 0, 0));
    }
};

class LegacyOznakePresekaTest : public CommandLineFixture
{
protected:
    // The host fixture is set up before any class is registered. TearDown runs the other way,
    // after first letting go of the working database.
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySectionElementClasses(&gLegacyAppData, nullptr));
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        UnregisterLegacySectionElementClasses();
        UnregisterLegacyClasses();
        CommandLineFixture::TearDown();
    }
};
} // namespace

// Three sections of four bars side by side, one of each form, opened without conversion: the
// plot shows their bars and labels.
TEST_F(LegacyOznakePresekaTest, TheThreeFormsPlotted)
{
    // Declared outside the block below, so the folder outlives the database and is still there
    // when the host program reads the drawing.
    CScratchFolder folder;
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        AcDbDatabase db;
        ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&db));
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &db));
        auto* koren = static_cast<ClS3App*>(o);
        koren->SetMatrix(AcGeMatrix3d::scaling(1.0 / 50));
        ClOplata* oplata = nullptr;
        // No formwork is added here: the position goes into the first one in the root's array.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, koren->GetChildrenArray(ClOplata::desc())->GetAt(0),
                                            AcDb::kForWrite));
        auto* p = new CPozicija;
        ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        // The id is read after Append has put the position in the database. The position is then
        // closed, because the loop below opens it for write once per section.
        const AcDbObjectId idPozicije = p->objectId();
        p->close();
        oplata->close();
        koren->close();
        for (int vrsta = 1; vrsta <= 3; ++vrsta)
        {
            // Form 2 gives x = 150: bars at 150 to 180, label points at 165 and 210, number points
            // at 155 and 175. The next section starts at 300, so the three do not overlap.
            const double x = 150.0 * (vrsta - 1);
            auto* e = new ClElemPPresek;
            e->SetParentId(idPozicije);
            e->SetPresek({AcGePoint3d(x, 0, 0), AcGePoint3d(x + 10, 0, 0), AcGePoint3d(x + 20, 0, 0),
                          AcGePoint3d(x + 30, 0, 0)});
            // Each section gets the same set of points, shifted by x; only vrsta differs, and it
            // picks the label form.
            e->SetKota(vrsta, AcGePoint3d(x + 15, 40, 0), AcGePoint3d(x + 60, 40, 0),
                       {AcGePoint3d(x + 5, -15, 0), AcGePoint3d(x + 25, -15, 0)});
            e->SetSpecifikacija(1);
            const AcDbObjectId id = DodajUModel(db, e);
            ClPozicijaSipke* pozicija = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(pozicija, idPozicije, AcDb::kForWrite));
            // The link goes both ways: the element names the position as its parent, and the
            // position lists the element under the base class's descriptor.
            pozicija->GetChildrenArray(ClElemPPresekBase::desc())->AddUnique(id);
            pozicija->close();
        }
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the host program opens it.
        std::ofstream(folder.Path() / "legacy-section-labels.dxf") << Tekst(db);
    }
    {
        // The braces close the script file before the program runs.
        std::ofstream skripta(folder.Path() / "labels.scr");
        skripta << "OPEN legacy-section-labels.dxf\nPLOT legacy-section-labels.png\n";
    }
    // The program started below inherits this variable. It is unset before the first assertion on
    // the result, so a failure cannot leave it set for later tests.
    setenv("STV_LEGACY_NO_CONVERT", "1", 1);
    int kod = -1;
    // The script names its files without a path, hence the cd into the scratch folder, which also
    // holds the registry. Error output is merged into out, so failure messages show it.
    const std::string out =
        RunProgram("cd '" + folder.Path().string() + "' && STV_REGISTRY_DIR='" + folder.Path().string() +
                       "/registry' " + STV_BIN_DIR + "/cadhost labels.scr 2>&1",
                   kod);
    unsetenv("STV_LEGACY_NO_CONVERT");
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing plotted: legacy-section-labels.png")) << out;
    // A missing file makes file_size throw, which also fails the test. Only the size is checked,
    // not where bars or labels fall.
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "legacy-section-labels.png"), 1000u);
}
} // namespace LegacyOznakePresekaTests
