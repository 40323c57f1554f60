"""An FTP server on loopback: ftp_server.py FOLDER USER PASSWORD. It serves FOLDER, only to be read."""
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

folder, user, password = sys.argv[1:]
logging.disable()
FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_user(user, password, folder)
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1])
server.serve_forever()
