#pragma once
// The programs outside the layer that a document meets: the desktop's viewer that shows a saved
// document and a printing program. (Whether an office program holds a document open is the
// platform's question: platform/sysfiles.h.)
#include <QString>
#include <memory>

namespace wp {

// Errors of printing.
inline constexpr long NoPrintingProgram = 4605;
inline constexpr long PrintingFailed = 4606;
inline constexpr long ViewerFailed = 4607;

class ExternalPrograms {
public:
    virtual ~ExternalPrograms() = default;
    // Opens the file with the desktop's default program; false when that fails.
    virtual bool openInViewer(const QString& path) = 0;
    // Prints the file at once. Raises NoPrintingProgram when no printing program is installed,
    // PrintingFailed when it fails.
    virtual void print(const QString& path) = 0;
};

// The real programs: QDesktopServices for viewing, LibreOffice headless for printing.
class DesktopPrograms final : public ExternalPrograms {
public:
    bool openInViewer(const QString& path) override;
    void print(const QString& path) override;
};

// Opens a file with the desktop's default program for its kind. False when the desktop has no
// program for it: no opener at all, or (where the desktop's MIME tool answers) no program set for
// the file's type, a case the opener itself would start and then fail without a word.
bool openWithDesktop(const QString& path);

} // namespace wp
