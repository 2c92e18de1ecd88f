#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real HTTP server process on 127.0.0.1 (tests/support/http_server.py) that gives
// every GET the same answer, at once, byte by byte, or none at all.
class HttpServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool hang = false;
        // Seconds between the body's bytes; 0 sends it at once.
        double trickleSeconds = 0;
    };
    struct Request {
        QString path;
        QString contentType;
    };

    explicit HttpServer(const Answer& answer);
    ~HttpServer();

    // Starts the process and waits until it listens; false with a reason in error().
    bool start();
    QString error() const { return errorText; }
    QString baseUrl() const;
    // The requests seen so far.
    QList<Request> requests();
    // Runs the event loop until count requests came.
    bool waitForRequests(int count, int msecs = 10000);

private:
    void readOutput();

    Answer fixedAnswer;
    QProcess process;
    QTemporaryDir dir;
    QString errorText;
    int port = 0;
    QByteArray pending;
    QString path;
    QList<Request> requestList;
};
