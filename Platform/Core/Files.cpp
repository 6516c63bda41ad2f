/*
 * Reads and replaces whole files through Qt and reports failures as an Exception with the path and
 * the reason. A write goes to a temporary file that takes the target's place only on commit, so
 * throwing before that leaves the old content.
 */
#include "Platform/Core/Files.h"

#include "Platform/Core/Exception.h"

#include <QFile>
#include <QSaveFile>
#include <fmt/format.h>

namespace pw::Files {
namespace {

std::optional<std::errc> s_simulatedFailure;

[[noreturn]] void Fail(std::string_view verb, const QFileDevice& file) {
    throw Exception(
        fmt::format("Cannot {0} {1}: {2}", verb, file.fileName().toStdString(), file.errorString().toStdString()));
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    QFile input(file);
    // Only a missing file gives none; one that cannot be opened throws, so callers can tell the
    // two apart.
    if (!input.exists())
        return std::nullopt;
    if (!input.open(QIODevice::ReadOnly))
        Fail("read", input);
    return input.readAll().toStdString();
}

void WriteAtomically(const std::filesystem::path& file, std::string_view content, Access access) {
    if (s_simulatedFailure)
        throw Exception(
            fmt::format("Cannot write {0}: {1}", file.string(), std::make_error_code(*s_simulatedFailure).message()));

    // If the folder cannot be made, opening the file says why.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    QSaveFile output(QString::fromStdString(file.string()));
    if (!output.open(QIODevice::WriteOnly))
        Fail("write", output);
    // Permissions are narrowed before any content is written, so it is not exposed under wider
    // ones meanwhile.
    if (access == Access::OwnerOnly && !output.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        Fail("protect", output);
    // The result needs no check here: QSaveFile remembers a failed write and commit then returns
    // false.
    output.write(content.data(), static_cast<qint64>(content.size()));
    if (!output.commit())
        Fail("write", output);
}

void SimulateWriteFailure(std::optional<std::errc> failure) {
    s_simulatedFailure = failure;
}

} // namespace pw::Files
