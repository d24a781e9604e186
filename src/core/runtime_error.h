#pragma once
// The system's run-time error: every failure of a conversion, a computation or
// a database operation is raised as one of these, carrying a description that
// the error handlers show to the user.

#include <QString>
#include <exception>
#include <string>
#include <utility>

class RunTimeError : public std::exception {
public:
    explicit RunTimeError(QString description)
        : description_(std::move(description)), utf8_(description_.toStdString()) {}
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString description_;
    std::string utf8_;
};

[[noreturn]] inline void raiseRunTimeError(const QString& description)
{
    throw RunTimeError(description);
}

// "Ignore the error and go on with the next step": the step runs on its own;
// when it raises, the rest of that step is skipped and the caller goes on.
template <class Step>
void resumeNext(Step&& step)
{
    try {
        step();
    } catch (const RunTimeError&) {
    }
}

// "Trap the error and end": runs the body; when it raises, `report` gets the
// error and the result is false. The caller then ends its procedure, keeping
// what was already done.
template <class Body, class Report>
bool trapError(Body&& body, Report&& report)
{
    try {
        body();
        return true;
    } catch (const RunTimeError& e) {
        report(e);
        return false;
    }
}
