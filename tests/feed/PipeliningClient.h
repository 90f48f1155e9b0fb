#pragma once
// A client that pipelines one request over and over on a connection and
// never reads an answer, connecting again whenever the server drops it: in
// a thread of its own, as another program on the machine would, so that
// it never waits for the event loop it is attacking.

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

// A connection on loopback to the port whose receive window is small from
// the start, so that answers left unread wait in the server rather than in
// the system's buffers; -1 when it cannot be made.
inline int connectedWithASmallWindow(unsigned short port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&server), sizeof server) == 0)
        return socket;
    ::close(socket);
    return -1;
}

class PipeliningClient
{
public:
    PipeliningClient(unsigned short port, const std::string &request) : m_port(port)
    {
        for (int i = 0; i < 64; ++i)
            m_burst += request;
        m_thread = std::thread([this] { run(); });
    }
    ~PipeliningClient()
    {
        m_stop = true;
        m_thread.join();
    }
    PipeliningClient(const PipeliningClient &) = delete;
    PipeliningClient &operator=(const PipeliningClient &) = delete;

    // Connections the server has dropped so far.
    int drops() const { return m_drops; }

private:
    void run()
    {
        while (!m_stop) {
            const int socket = connectedWithASmallWindow(m_port);
            if (socket < 0)
                continue;
            // Sends give up now and then, so that a stop is seen at once.
            const timeval patience{0, 50 * 1000};
            setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            pipeline(socket);
            ::close(socket);
        }
    }

    void pipeline(int socket)
    {
        while (!m_stop) {
            if (::send(socket, m_burst.data(), m_burst.size(), MSG_NOSIGNAL) >= 0)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue; // the server reads nothing more for now
            ++m_drops;
            return;
        }
    }

    const unsigned short m_port;
    std::string m_burst;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_drops{0};
    std::thread m_thread;
};
