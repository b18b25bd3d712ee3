#!/usr/bin/env bash
# Signs Windows programs and DLLs in place with osslsigncode (Authenticode,
# SHA-256), with the certificate and key the environment names:
#   ORVIK_SIGN_CERT        the certificate with its chain (PEM, DER or a
#                          PKCS#7 .spc)
#   ORVIK_SIGN_KEY         its private key (PEM, DER or PVK)
#   ORVIK_SIGN_PASS_FILE   a file holding the key's password, if it has one
#   ORVIK_SIGN_TIMESTAMP   an RFC 3161 time-stamp server's address, if any,
#                          so that the signatures stay valid after the
#                          certificate expires
#   ORVIK_SIGN_NAME, ORVIK_SIGN_URL   the name and address a signature carries
#   packaging/windows/sign.sh FILE...
# scripts/package-windows.sh runs it, and makensis for the installer and
# its uninstaller.
set -euo pipefail

options=(-h sha256 -certs "$ORVIK_SIGN_CERT" -key "$ORVIK_SIGN_KEY" -n "$ORVIK_SIGN_NAME" -i "$ORVIK_SIGN_URL")
[[ -z "${ORVIK_SIGN_PASS_FILE:-}" ]] || options+=(-readpass "$ORVIK_SIGN_PASS_FILE")
[[ -z "${ORVIK_SIGN_TIMESTAMP:-}" ]] || options+=(-ts "$ORVIK_SIGN_TIMESTAMP")
for file in "$@"; do
    rm -f "$file.signed"
    if ! log="$(osslsigncode sign "${options[@]}" -in "$file" -out "$file.signed" 2>&1)"; then
        rm -f "$file.signed"
        echo "$log" >&2
        echo "sign.sh: could not sign $file" >&2
        exit 1
    fi
    chmod --reference="$file" "$file.signed"
    mv "$file.signed" "$file"
done
