#pragma once

#include <QByteArrayList>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

// A server that answers from a script, for replies a real server cannot be made to
// give. It runs in its own thread because the mail client blocks the test's thread.
//
// replies[0] is the greeting, replies[i] the answer to the i-th command line; after a
// reply starting with "354" the message up to its final dot line counts as one
// command. An empty reply answers nothing; "<close>" closes the connection; "<drip>"
// sends "220" one byte at a time, never ending the line, until the client goes; a "|"
// inside a reply splits it into parts sent a moment apart. When the script ends the
// server stays silent until the client closes.
class ScriptedSmtpServer : public QThread {
    Q_OBJECT
public:
    explicit ScriptedSmtpServer(QByteArrayList replies);
    ~ScriptedSmtpServer() override;

    quint16 port();
    // Everything the client sent, as sent.
    QByteArray received() const;

protected:
    void run() override;

private:
    QByteArrayList script;
    mutable QMutex mutex;
    QByteArray receivedData;
    QSemaphore listening;
    quint16 listenPort = 0;
};
