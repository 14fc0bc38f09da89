#!/usr/bin/env python3
"""Writes encryptor_vectors.inc: stored values made with `openssl enc -des-cbc`, so that
the game's cipher is checked against an outside implementation in both directions.
Run once from this folder; the output is committed."""
import base64
import subprocess

DEFAULT_KEY = "f766d7317436e2042e38e5d0ef8cd752"  # assets/settings.json
KEY_LENGTH = 8

CASES = [  # key text, IV (hex), plain text
    ("", "0011223344556677", "True"),
    ("", "7b0d5a5a5a5a5a5a", "0.1234568"),
    ("", "ffffffffffffffff", "12345678"),
    ("qu1bbly!", "0102030405060708", "-314159265"),
    ("a longer key", "07e0010203040506", "zh_TW"),
    ("", "3c4a5b6c7d8e9fa0", "Grüße, 日本"),
    ("", "18273645546372ab", "0123456789abcdef0123456789abcdef"),
]


def key_bytes(key, iv):
    k = key if len(key) >= KEY_LENGTH else DEFAULT_KEY
    if len(k) == KEY_LENGTH:
        return k.encode()
    offset = iv[0] % (len(k) - KEY_LENGTH + 1)
    return k.encode()[offset:offset + KEY_LENGTH]


def negate(cipher, iv):
    out = bytearray(cipher)
    for i in range(iv[1] % KEY_LENGTH, len(out), KEY_LENGTH):
        out[i] = (256 - out[i]) % 256
    return bytes(out)


def openssl_des_cbc(key, iv, plain):
    return subprocess.run(
        ["openssl", "enc", "-provider", "legacy", "-provider", "default", "-des-cbc",
         "-K", key.hex(), "-iv", iv.hex(), "-nopad"],
        input=plain, capture_output=True, check=True).stdout


def c_string(data):
    return '"' + "".join(f"\\x{b:02x}" for b in data) + '"'


with open("encryptor_vectors.inc", "w") as out:
    out.write("// Made by data/make_encryptor_vectors.py with openssl; do not edit.\n")
    for key, iv_hex, text in CASES:
        iv = bytes.fromhex(iv_hex)
        plain = text.encode()
        padded = plain + b"\0" * (-len(plain) % KEY_LENGTH)
        des_key = key_bytes(key, iv)
        cipher = openssl_des_cbc(des_key, iv, padded)
        stored = base64.b64encode(iv + negate(cipher, iv)).decode()
        out.write(f'{{"{key}", "{des_key.hex()}", "{iv_hex}", {c_string(plain)}, '
                  f'"{cipher.hex()}", "{stored}"}},\n')
