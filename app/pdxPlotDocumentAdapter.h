#pragma once

#include "app/pdxIPlotDocument.h"

class CpondixDoc;

// The plot document as the main frame reads it. The window's view owns the document; this
// lives in the window beside it and goes first.
class pdxPlotDocumentAdapter : public pdxIPlotDocument {
public:
    explicit pdxPlotDocumentAdapter(CpondixDoc& document) : m_document(document) {}

    CpondixDoc& GetDocument() const { return m_document; }

    int GetPlotType() const override;
    int GetField(Field field) const override;
    std::vector<std::string> GetTimeSteps() const override;
    double GetVerticalScale() const override;
    bool CanCloseFrame() override;
    std::string GetTitle() const override;

private:
    CpondixDoc& m_document;
};
