#include "program/project/projektdatei_datei.h"

#include "common/error.h"
#include "common/readfile.h"
#include "common/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

namespace project {

QString bakDatei(const QString& pfad)
{
    const QFileInfo info(pfad);
    QString name = info.fileName();
    if (name.endsWith(ProjektEndung) && name.size() > ProjektEndung.size())
        name.chop(ProjektEndung.size());
    else
        name += ProjektEndung;
    return info.dir().filePath(name + QStringLiteral(".bak"));
}

Ladeergebnis ladeProjektDatei(const QString& pfad)
{
    Ladeergebnis r;
    QFile file;
    r.grund = common::openForReading(pfad, file);
    if (r.grund.failed()) {
        r.status = r.grund.kind == common::FileFailure::Kind::System && r.grund.code == ENOENT ? LadeStatus::NichtGefunden
                                                                                              : LadeStatus::NichtLesbar;
        return r;
    }
    // Only the record is read; whatever follows it stays on disk, however large it is.
    r.dekodiert = dekodiereProjekt(file);
    if (file.error() != QFileDevice::NoError) {
        r.status = LadeStatus::NichtLesbar;
        r.grund = common::systemFailure(EIO);
        return r;
    }
    r.status = r.dekodiert.angenommen() ? LadeStatus::Geladen : LadeStatus::Abgelehnt;
    return r;
}

Speicherergebnis speichereProjektDatei(const QString& pfad, const ProjektSatz& satz)
{
    Speicherergebnis r;
    QByteArray bytes;
    try {
        bytes = kodiereProjekt(satz);
    } catch (const common::Error&) { // a text too long for the record: nothing is written
        return r;
    }

    // The new content is put on the disk first: a full disk, a write limit or a refused link then
    // leaves the project and its copy exactly as they were.
    common::StagedFile neu;
    if (!neu.stage(pfad, bytes)) {
        r.grund = neu.failure();
        return r;
    }
    // The copy is a name of its own: it is replaced as an entry, never written through a link
    // someone put under its name, and it is as private as the project it keeps. It holds the
    // bytes of the very file the new ones will replace, copied without reading them into memory
    // (a tail after the record may be of any size). A copy that cannot be made does not stop the
    // save; the caller tells the user why.
    if (QFileInfo::exists(neu.target())) {
        common::StagedFile kopie;
        r.bak = bakDatei(pfad);
        if (!kopie.stageCopy(r.bak, neu.target(), neu.target(), common::StagedFile::Name::AsEntry) || !kopie.commit())
            r.bakGrund = kopie.failure();
    }
    if (!neu.commit()) {
        r.grund = neu.failure();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace project
