#pragma once

#include <QString>
#include <string_view>

namespace kelpo::old_files {

/// Turns the texts of a file written in a Windows or DOS code page into UTF-8.
class CodePage {
public:
    /// 1252, 850, 437...; throws an Error for one that this computer cannot convert.
    explicit CodePage(int number);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    /// Without the blanks and the zeros at its end.
    QString decode(std::string_view bytes);

private:
    void* converter_;
};

}  // namespace kelpo::old_files
