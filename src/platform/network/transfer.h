#pragma once

#include <curl/curl.h>

#include <QString>
#include <memory>

namespace kelpo {

/// One libcurl handle, whose connection stays open between requests. Only this folder includes it.
class Transfer {
public:
    Transfer(const QString& scheme, const QString& host, int port, int timeoutSeconds);

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }
    void set(CURLoption option, const QString& text) { set(option, text.toUtf8().constData()); }

    /// Runs the request for that path while the windows keep painting, and gives what the server sent. Throws an Error
    /// that starts with `failure` and never holds a password.
    QByteArray perform(const QString& path, const QString& failure);

private:
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
    QString scheme_, host_;
    int port_;
};

}  // namespace kelpo
