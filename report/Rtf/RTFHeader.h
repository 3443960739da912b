// The page header and footer groups of an RTF document, added right after its information group.
#pragma once

#include "report/Rtf/RtfWriter.h"

class CRtfDocument;

class CRtfHeader : public CRtfObject
{
public:
    explicit CRtfHeader(CRtfDocument& document) : m_document(document) {}
    // Writes nothing yet.
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 10323; }

private:
    [[maybe_unused]] CRtfDocument& m_document;
};

class CRtfFooter : public CRtfObject
{
public:
    explicit CRtfFooter(CRtfDocument& document) : m_document(document) {}
    // Writes nothing yet.
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 948; }

private:
    [[maybe_unused]] CRtfDocument& m_document;
};
