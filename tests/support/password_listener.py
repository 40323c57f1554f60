"""One who poses as the database server to take its password: password_listener.py ADDRESS | password_listener.py
--socket FOLDER. It listens on a loopback port that the system picks, or on a Unix socket in FOLDER (or in the abstract
FOLDER that "@" begins), and prints the port.
It says "connected" for each client, turns down TLS, asks for the password in the clear, and prints each password that
it is given.
"""
import os, socket, struct, sys

if sys.argv[1] == "--socket":
    port = 5432
    listener = socket.socket(socket.AF_UNIX)
    # "@NAME" is an abstract socket, as libpq names one.
    folder = "\0" + sys.argv[2][1:] if sys.argv[2].startswith("@") else sys.argv[2]
    listener.bind(os.path.join(folder, ".s.PGSQL.%d" % port))
else:
    listener = socket.socket(socket.AF_INET6 if ":" in sys.argv[1] else socket.AF_INET)
    listener.bind((sys.argv[1], 0))
    port = listener.getsockname()[1]
listener.listen(8)
print(port, flush=True)


def exactly(client, size):
    data = b""
    while len(data) < size:
        more = client.recv(size - len(data))
        if not more:
            raise EOFError
        data += more
    return data


while True:
    client, _ = listener.accept()
    print("connected", flush=True)
    try:
        while True:
            size, code = struct.unpack("!ii", exactly(client, 8))
            if code in (80877103, 80877104):  # TLS or GSS encryption: not here
                client.sendall(b"N")
                continue
            exactly(client, size - 8)
            break
        client.sendall(b"R" + struct.pack("!ii", 8, 3))
        kind, size = struct.unpack("!ci", exactly(client, 5))
        if kind == b"p":
            print("password:", exactly(client, size - 4).rstrip(b"\0").decode(), flush=True)
        fields = b"SFATAL\0C28P01\0Mno\0\0"
        client.sendall(b"E" + struct.pack("!i", len(fields) + 4) + fields)
    except (EOFError, ConnectionError):
        pass
    client.close()
