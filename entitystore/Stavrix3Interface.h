// The conversion of drawings of the legacy generation, which its module offers through a factory.
// EntityStore owns what the factory makes and decides when to ask.
#pragma once

#include "entitystore/EntityStoreApi.h"

class AcDbDatabase;

class ENTITYSTORE_API AStavrix3Interface
{
public:
    using Fabrika = AStavrix3Interface* (*)();

    AStavrix3Interface();
    AStavrix3Interface(const AStavrix3Interface&) = delete;
    AStavrix3Interface& operator=(const AStavrix3Interface&) = delete;
    virtual ~AStavrix3Interface();
    // Converts the working drawing.
    virtual void Convert() = 0;
    // Whether the drawing holds legacy data; null is EntityStore's default drawing.
    virtual bool IsLegacy(AcDbDatabase* database) = 0;

    // Null takes the factory back.
    static void RegisterFactory(Fabrika fabrika);
    // The factory registered last; null when none is.
    static Fabrika Factory();
    // Once per opened drawing, after every module has set it up: a drawing with legacy data gets
    // its document and one conversion. Nothing without a factory or with STV_LEGACY_NO_CONVERT=1;
    // a factory giving nothing or a failing conversion leaves one line. Null is the working drawing.
    static void PosleOtvaranjaCrteza(AcDbDatabase* db);
};
