/*
 * Seals text with libsodium's secretbox under one random key, kept in the system keyring where
 * that is used and works, or else in a file. `Encrypt` and `Decrypt` both start the library and
 * ask `LoadKey`, but only `Encrypt` creates a key when there is none. The output is base64 of the
 * nonce followed by the box, so opening it takes nothing else but the key.
 */
#include "Platform/Services/Device/DeviceKeyStore.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Files.h"
#include "Platform/Core/PendingReply.h"

#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace pw::DeviceKeyStore {

namespace {

constexpr const char* KeyringService = "Pellowick";
constexpr qsizetype KeyBytes = crypto_secretbox_KEYBYTES;
constexpr qsizetype NonceBytes = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MacBytes = crypto_secretbox_MACBYTES;

unsigned char* Raw(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void StartSodium() {
    // Negative means failure; a repeated call returns 1, so each operation can start the library
    // anew.
    if (sodium_init() < 0)
        throw Exception("The encryption library could not start.");
}

QByteArray RandomBytes(qsizetype count) {
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::filesystem::path KeyFile() {
    return Application::PersistentDataPath() / KeyFileName;
}

/// Whether it succeeded.
Task<bool> Run(QKeychain::Job* job) {
    const PendingReply pending;
    const TaskSource<> finished;
    job->setKey(KeyFileName);
    // The job lives in the caller's coroutine frame, so it must not delete itself.
    job->setAutoDelete(false);
    // Queued, as the job is destroyed by whoever this resumes.
    QObject::connect(job, &QKeychain::Job::finished, job, [finished] { finished.SetResult(); }, Qt::QueuedConnection);
    job->start();
    co_await finished.GetTask();
    co_return job->error() == QKeychain::NoError;
}

/// Empty if there is none.
Task<QByteArray> LoadKey() {
    QByteArray stored = QByteArray::fromStdString(Files::Read(KeyFile()).value_or(""));
    // The file wins: the keyring is asked only when the file is missing or empty.
    if (stored.isEmpty() && UsesKeyring) {
        QKeychain::ReadPasswordJob job(KeyringService);
        const bool isFound = co_await Run(&job);
        if (isFound)
            stored = job.textData().toLatin1();
    }
    const QByteArray key = QByteArray::fromBase64(stored);
    // A key of the wrong length counts as none, since secretbox reads `KeyBytes` bytes regardless.
    co_return key.size() == KeyBytes ? key : QByteArray();
}

Task<QByteArray> CreateKey() {
    const QByteArray key = RandomBytes(KeyBytes);
    // Once a key file exists the new key must go there too, because `LoadKey` would never look
    // past it.
    if (UsesKeyring && !std::filesystem::exists(KeyFile())) {
        QKeychain::WritePasswordJob job(KeyringService);
        job.setTextData(key.toBase64());
        const bool isKept = co_await Run(&job);
        if (isKept)
            co_return key;
    }
    Files::WriteAtomically(KeyFile(), key.toBase64().toStdString(), Files::Access::OwnerOnly);
    co_return key;
}

} // namespace

Task<std::string> Encrypt(std::string plainText) {
    StartSodium();
    QByteArray key = co_await LoadKey();
    if (key.isEmpty())
        key = co_await CreateKey();

    QByteArray plain = QByteArray::fromStdString(plainText);
    // Drawn anew for each text, as a nonce must not repeat under the same key.
    QByteArray nonce = RandomBytes(NonceBytes);
    // Five bytes of text give a box of 16 + 5 = 21 bytes, and 45 with the 24-byte nonce.
    QByteArray box(MacBytes + plain.size(), 0);
    crypto_secretbox_easy(Raw(box), Raw(plain), plain.size(), Raw(nonce), Raw(key));
    co_return (nonce + box).toBase64().toStdString();
}

Task<std::optional<std::string>> Decrypt(std::string cipherText) {
    StartSodium();
    QByteArray key = co_await LoadKey();
    QByteArray sealed = QByteArray::fromBase64(QByteArray::fromStdString(cipherText));
    // Keeps the sizes below from going negative; exactly 40 bytes is a sealed empty text.
    if (key.isEmpty() || sealed.size() < NonceBytes + MacBytes)
        co_return std::nullopt;

    QByteArray box = sealed.sliced(NonceBytes);
    QByteArray plain(box.size() - MacBytes, 0);
    // `sealed` begins with the nonce, so it is passed as such. A wrong key or an altered byte
    // fails the check and gives no text.
    if (crypto_secretbox_open_easy(Raw(plain), Raw(box), box.size(), Raw(sealed), Raw(key)) != 0)
        co_return std::nullopt;
    co_return plain.toStdString();
}

} // namespace pw::DeviceKeyStore
