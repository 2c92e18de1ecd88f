"""Local SMTP server for the mail tests, run with /usr/bin/python3.

aiosmtpd on 127.0.0.1 with AUTH LOGIN. Prints "PORT <n>" once it listens and runs
until its standard input closes. Each accepted message is written to OUT/<n>.eml as
received (after the server's own un-stuffing of dots), with OUT/<n>.json holding the
envelope; every login attempt is appended to OUT/auth.log.
"""

import argparse
import json
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

parser = argparse.ArgumentParser()
parser.add_argument("--out", required=True)
parser.add_argument("--user", required=True)
parser.add_argument("--password", required=True)
parser.add_argument("--cert", help="offer STARTTLS with this certificate and require it for AUTH")
parser.add_argument("--key")
parser.add_argument("--reject-rcpt", default="")
parser.add_argument("--reject-data", action="store_true")
args = parser.parse_args()


def write_file(name, data):
    path = os.path.join(args.out, name)
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


class Handler:
    def __init__(self):
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == args.reject_rcpt:
            return "550 5.1.1 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if args.reject_data:
            return "554 5.6.0 Message refused"
        self.count += 1
        info = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "tls": session.ssl is not None,
            "authenticated": bool(session.authenticated),
        }
        write_file("%d.json" % self.count, json.dumps(info).encode())
        write_file("%d.eml" % self.count, envelope.original_content)
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (
        isinstance(auth_data, LoginPassword)
        and auth_data.login == args.user.encode()
        and auth_data.password == args.password.encode()
    )
    with open(os.path.join(args.out, "auth.log"), "a") as log:
        log.write("%s tls=%s %s\n" % (mechanism, session.ssl is not None, "ok" if ok else "fail"))
    # handled=False lets the server answer a failed login itself (535).
    return AuthResult(success=ok, handled=False)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


tls_context = None
if args.cert:
    tls_context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls_context.load_cert_chain(args.cert, args.key)

controller = Controller(
    Handler(),
    hostname="127.0.0.1",
    port=free_port(),
    authenticator=authenticator,
    auth_require_tls=tls_context is not None,
    tls_context=tls_context,
)
controller.start()
print("PORT %d" % controller.port, flush=True)
try:
    sys.stdin.read()
finally:
    controller.stop()
