#include "platform/network/transfer.h"

#include <QScopeGuard>
#include <QUrl>

#include "platform/base/error.h"
#include "platform/forms/application.h"

namespace kelpo {
namespace {

constexpr qsizetype largestAnswer = 1 << 20;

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
    if (code != CURLE_OK) throw Error(failure + QString(" (%1).").arg(curl_easy_strerror(code)));
    return received;
}

}  // namespace kelpo
