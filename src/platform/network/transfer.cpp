#include "platform/network/transfer.h"

#include <QScopeGuard>
#include <QUrl>

#include "platform/base/error.h"
#include "platform/forms/actions.h"

namespace kelpo {
namespace {

constexpr qsizetype largestAnswer = 1 << 20;

/// What went wrong, in the user's words, with the server's reply code where that says more.
QString reasonFor(CURLcode code, long reply) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST: return "no es troba el servidor";
        case CURLE_COULDNT_CONNECT: return "el servidor no accepta la connexió";
        case CURLE_OPERATION_TIMEDOUT: return "el servidor no ha respost a temps";
        case CURLE_LOGIN_DENIED: return "el servidor no ha acceptat l'usuari o la contrasenya";
        case CURLE_PEER_FAILED_VERIFICATION: return "el certificat del servidor no és de confiança";
        case CURLE_SSL_CONNECT_ERROR: return "no s'ha pogut xifrar la connexió";
        case CURLE_USE_SSL_FAILED: return "el servidor no admet una connexió xifrada";
        case CURLE_REMOTE_FILE_NOT_FOUND: return "l'arxiu no és al servidor";
        case CURLE_REMOTE_ACCESS_DENIED: return "el servidor no hi dona accés";
        case CURLE_WRITE_ERROR: return "la resposta del servidor és massa llarga";
        default: break;
    }
    if (reply >= 400) return QString("el servidor ha respost amb el codi %1").arg(reply);
    if (code == CURLE_GOT_NOTHING || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR || code == CURLE_PARTIAL_FILE)
        return "el servidor ha tallat la connexió";
    return QString("error %1 de la connexió").arg(int(code));
}

size_t receive(char* data, size_t, size_t count, void* target) {
    auto& received = *static_cast<QByteArray*>(target);
    return received.append(data, qsizetype(count)).size() <= largestAnswer ? count : 0;
}

}  // namespace

Transfer::Transfer(const QString& scheme, const QString& host, int port, int timeoutSeconds)
    : scheme_(scheme), host_(host.trimmed()), port_(port) {
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROXY, "");
    set(CURLOPT_TIMEOUT, long(timeoutSeconds));
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, long(timeoutSeconds));
    set(CURLOPT_WRITEFUNCTION, receive);
}

QByteArray Transfer::perform(const QString& path, const QString& failure) {
    QUrl url;
    url.setScheme(scheme_);
    url.setHost(host_);
    url.setPort(port_);
    url.setPath(path);
    if (url.host().isEmpty() || port_ <= 0 || port_ > 65535)
        throw Error(failure + ": l'adreça del servidor no és vàlida.");
    QByteArray received;
    set(CURLOPT_URL, url.toEncoded().constData());
    set(CURLOPT_WRITEDATA, &received);

    curl_multi_add_handle(multi_.get(), easy_.get());
    const auto detach = qScopeGuard([this] { curl_multi_remove_handle(multi_.get(), easy_.get()); });
    for (int running = 1; curl_multi_perform(multi_.get(), &running) == CURLM_OK && running;) {
        int ready = 0;
        curl_multi_poll(multi_.get(), nullptr, 0, 40, &ready);
        if (ready == 0) keepPainting();
    }
    int waiting = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &waiting);
    const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
    if (code == CURLE_OK) return received;
    long reply = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &reply);
    throw Error(failure + ": " + reasonFor(code, reply) + '.');
}

}  // namespace kelpo
