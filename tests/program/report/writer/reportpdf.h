#pragma once
// A report run whose document a real LibreOffice turns into PDF, as a user's office shows it.
#include "libreoffice.h"
#include "reportfixture.h"

namespace reporttest {

class ReportPdfFixture : public ReportFixture {
protected:
    LibreOffice lo;

    // Writes the report and converts it; the PDF's path, or empty with the failure recorded.
    QString reportPdf()
    {
        boxes.clear();
        run();
        EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? std::string() : boxes.shown[0].prompt.toStdString());
        QString log;
        const QString pdf = lo.toPdf(reportPath(), &log);
        EXPECT_FALSE(pdf.isEmpty()) << log.toStdString();
        return pdf;
    }
};

} // namespace reporttest
