#pragma once
// TransferTools: which program of lrzsz carries a file transfer with a
// protocol, and with which arguments, without the toolkit. The program
// never speaks XMODEM, YMODEM or ZMODEM itself: it runs the tool with its
// standard input and output bridged to the port (ProtocolTransfer) and reads
// the tool's progress from its standard error (ToolReport).
//
// Sending: XMODEM in 128-byte blocks (the receiver chooses checksum or CRC
// and the sender follows it, so "XMODEM" and "XMODEM-CRC" run the same
// command), XMODEM-1K in 1024-byte blocks, YMODEM in 1024-byte blocks with
// the file's name and size. Receiving: XMODEM asks for the checksum or the
// CRC and writes the one file it is given; YMODEM and ZMODEM write the files
// under the names the sender gives them into the folder they run in, and
// rename a new file rather than write over one already there. Every
// tool is asked for its progress lines (verbose).

#include <string>
#include <vector>

enum class TransferProtocol { Raw, Xmodem, XmodemCrc, Xmodem1k, Ymodem, Zmodem };

struct ToolCommand {
  std::string program;  // the tool's name, found on the PATH
  std::vector<std::string> args;

  bool operator==(const ToolCommand&) const = default;
};

// "XMODEM-1K": as the window and the log name it.
std::string protocolName(TransferProtocol protocol);
// The protocols the window offers, in its order.
const std::vector<TransferProtocol>& sendProtocols();
const std::vector<TransferProtocol>& receiveProtocols();
// The command that sends `path`; none (empty program) for Raw and ZMODEM.
ToolCommand sendCommand(TransferProtocol protocol, const std::string& path);
// The command that receives into the folder it runs in: XMODEM into the
// file `name` there (written over: the user chose it), the others under the
// sender's names. None for Raw. The tools refuse a path with a folder in
// it, so the runner starts them in the folder.
ToolCommand receiveCommand(TransferProtocol protocol, const std::string& name);
// Whether the protocol's receiver writes one file named by the user
// (XMODEM) rather than the files the sender names into a folder.
bool receivesIntoFile(TransferProtocol protocol);
