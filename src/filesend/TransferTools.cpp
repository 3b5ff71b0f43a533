/*
 * Maps each protocol to its display name, lists the protocols the window offers, and builds the
 * lrzsz command line for each direction. A command with an empty program means the direction has
 * no tool: sending has none for Raw and ZMODEM, receiving none for Raw.
 */
#include "filesend/TransferTools.h"

#include "core/Translate.h"

std::string protocolName(TransferProtocol protocol) {
  switch (protocol) {
    case TransferProtocol::Raw:
      // Only this name goes through translation; the protocol names stay as they are.
      return translateText("TransferTools", "Без протокола");
    case TransferProtocol::Xmodem:
      return "XMODEM";
    case TransferProtocol::XmodemCrc:
      return "XMODEM-CRC";
    case TransferProtocol::Xmodem1k:
      return "XMODEM-1K";
    case TransferProtocol::Ymodem:
      return "YMODEM";
    case TransferProtocol::Zmodem:
      return "ZMODEM";
  }
  // Reached only for a value outside the enumeration, and gives an empty name.
  return {};
}

const std::vector<TransferProtocol>& sendProtocols() {
  // Sending offers Raw but not ZMODEM; receiving offers neither Raw nor XMODEM-1K.
  static const std::vector<TransferProtocol> protocols{TransferProtocol::Raw, TransferProtocol::Xmodem,
                                                       TransferProtocol::XmodemCrc,
                                                       TransferProtocol::Xmodem1k, TransferProtocol::Ymodem};
  return protocols;
}

const std::vector<TransferProtocol>& receiveProtocols() {
  static const std::vector<TransferProtocol> protocols{TransferProtocol::Xmodem, TransferProtocol::XmodemCrc,
                                                       TransferProtocol::Ymodem, TransferProtocol::Zmodem};
  return protocols;
}

ToolCommand sendCommand(TransferProtocol protocol, const std::string& path) {
  switch (protocol) {
    case TransferProtocol::Xmodem:
    case TransferProtocol::XmodemCrc:
      // XMODEM and XMODEM-CRC run the same command. "--" ends the options, so a path starting with
      // '-' is still taken as the file.
      return {"sx", {"-vv", "-b", "--", path}};
    case TransferProtocol::Xmodem1k:
      return {"sx", {"-vv", "-b", "-k", "--", path}};
    case TransferProtocol::Ymodem:
      return {"sb", {"-vv", "-b", "-k", "--", path}};
    case TransferProtocol::Raw:
    case TransferProtocol::Zmodem:
      break;
  }
  return {};
}

ToolCommand receiveCommand(TransferProtocol protocol, const std::string& name) {
  switch (protocol) {
    case TransferProtocol::Xmodem:
      // Only "-c" sets the CRC receivers apart; XMODEM-1K is received exactly as XMODEM-CRC is.
      return {"rx", {"-vv", "-b", "-y", "--", name}};
    case TransferProtocol::XmodemCrc:
    case TransferProtocol::Xmodem1k:
      return {"rx", {"-vv", "-b", "-y", "-c", "--", name}};
    case TransferProtocol::Ymodem:
      // No file name is passed: the sender names the files, and the tool writes them into the
      // folder it runs in.
      return {"rb", {"-vvv", "-b", "-E"}};
    case TransferProtocol::Zmodem:
      return {"rz", {"-vvv", "-b", "-E"}};
    case TransferProtocol::Raw:
      break;
  }
  return {};
}

// True for the three XMODEM variants only.
bool receivesIntoFile(TransferProtocol protocol) {
  return protocol == TransferProtocol::Xmodem || protocol == TransferProtocol::XmodemCrc ||
         protocol == TransferProtocol::Xmodem1k;
}
