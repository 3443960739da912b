// The module's editor reactors: while a drawing holds unconverted legacy data they keep copies
// and write-blocks from making broken legacy objects.
#pragma once

#include "host/AcEditor.h"

class ClEdReactor : public AcEditorReactor
{
public:
    // A copy that would clone a legacy entity is abandoned (status 131).
    void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) override;
    // A written bar label keeps the written copies of its bars, and one none of whose bars was
    // written is dropped, as is every specifier; the legacy text styles "S3TS2" and "S3TS1" go
    // with the legacy objects into the other drawing.
    void otherWblock(AcDbDatabase* to, AcDbIdMapping& idMap, AcDbDatabase* from) override;
};

// The mesh module's reactor: answers neither notification.
class ClEdReactor_Mesh : public ClEdReactor
{
public:
    void beginDeepCloneXlation(AcDbIdMapping&, Acad::ErrorStatus*) override {}
    void otherWblock(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) override {}
};

// The module-wide instances.
ClEdReactor& LegacyEdReactor();
ClEdReactor_Mesh& LegacyMeshEdReactor();
