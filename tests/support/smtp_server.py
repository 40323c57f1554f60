"""A mail server on loopback: smtp_server.py FOLDER [options]. It keeps each message in FOLDER as N.json, and the
number of connections it has taken in FOLDER/connections.

Addresses that start with "refused" are refused.
"""
import argparse, asyncio, email, email.policy, json, logging, os, ssl
from aiosmtpd.smtp import SMTP, AuthResult

parser = argparse.ArgumentParser()
parser.add_argument("folder")
parser.add_argument("--login", help="demand this USER:PASSWORD")
parser.add_argument("--tls", help="offer STARTTLS with this file's key and certificate")
parser.add_argument("--implicit-tls", help="speak TLS from the start, with this file's key and certificate")
parser.add_argument("--die-after", type=int, help="end abruptly at the message that follows this many")
parser.add_argument("--silent", action="store_true", help="take connections and never answer")
options = parser.parse_args()
logging.disable()


class Handler:
    count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.count == options.die_after:
            os._exit(1)
        self.count += 1
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        fields = {name.lower(): str(value) for name, value in message.items()}
        fields.update(recipients=", ".join(envelope.rcpt_tos), body=message.get_content().replace("\r\n", "\n"),
                      encrypted="yes" if session.ssl or server.transport.get_extra_info("ssl_object") else "no")
        with open(f"{options.folder}/{self.count:06}.json", "w") as file:
            json.dump(fields, file)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, data):
    return AuthResult(success=(data.login + b":" + data.password).decode() == options.login, handled=False)


async def main():
    handler, context = Handler(), None
    if options.tls or options.implicit_tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.tls or options.implicit_tls)

    connections = 0

    def connection():
        nonlocal connections
        connections += 1
        with open(f"{options.folder}/connections", "w") as file:
            file.write(str(connections))
        if options.silent:
            return asyncio.Protocol()
        return SMTP(handler, hostname="localhost", tls_context=None if options.implicit_tls else context,
                    authenticator=authenticate, auth_required=bool(options.login), auth_require_tls=False)

    server = await asyncio.get_running_loop().create_server(connection, "127.0.0.1", 0,
                                                            ssl=context if options.implicit_tls else None)
    print(server.sockets[0].getsockname()[1])
    await server.serve_forever()


asyncio.run(main())
