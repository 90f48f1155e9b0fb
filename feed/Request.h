#pragma once
// The head of one HTTP/1.1 request, as the live feed reads it: the request
// line and the header fields, strictly; anything it cannot read one way only
// is refused rather than guessed at. The only body the feed reads is a
// scoring pad's press, a few hundred bytes at most (see Connection.h).

#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

namespace feed {

struct Request
{
    QByteArray method;
    QByteArray target;    // as sent: the path and any query
    bool oldHttp = false; // HTTP/1.0
    // The header fields in order, each name in lower case, each value
    // without the white space round it.
    QList<QPair<QByteArray, QByteArray>> fields;
    // What is wrong with the head, as a status line's code and reason
    // ("400 Bad Request"); empty when it could be read.
    QByteArray problem;
    // The body, when it was small enough to be read.
    QByteArray body;

    // The values of the named field (lower case), each line's on its own.
    QList<QByteArray> values(QByteArrayView name) const;
    // The list a field holds over all its lines, split at the commas.
    QList<QByteArray> items(QByteArrayView name) const;
    QByteArray path() const { return target.left(target.contains('?') ? target.indexOf('?') : target.size()); }

    // The length of the body as Content-Length gives it, 0 when it gives
    // none; nothing when it can be read more than one way: lengths that
    // differ or are no numbers, or a length beside a transfer coding.
    std::optional<qint64> bodyLength() const;
    // Whether a body of any kind follows the head.
    bool hasBody() const;
    // Whether the client asks for the connection to end after the answer.
    bool endsConnection() const;
    bool opensWebSocket() const;
};

// The request whose head is given, up to and with the empty line that ends
// it.
Request readHead(QByteArrayView head);

} // namespace feed
