// The home folder of the run (HOME) set to a folder of the test for as long
// as it lives, and given back after, so that where the program looks for a
// user's documents is the test's to say.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <string>

namespace talvo::test {

class HomeAt {
public:
    explicit HomeAt(const std::string& folder) : had_(qEnvironmentVariableIsSet("HOME")) {
        if (had_) previous_ = qgetenv("HOME");
        std::filesystem::create_directories(folder);
        qputenv("HOME", QByteArray::fromStdString(folder));
    }
    ~HomeAt() {
        if (had_)
            qputenv("HOME", previous_);
        else
            qunsetenv("HOME");
    }
    HomeAt(const HomeAt&) = delete;
    HomeAt& operator=(const HomeAt&) = delete;

private:
    bool had_;
    QByteArray previous_;
};

}  // namespace talvo::test
