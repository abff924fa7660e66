#!/usr/bin/python3
"""Runs tables of operation cases against the built library, from the outside (see README.md)."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, HTTPServer
from pathlib import Path
from urllib.parse import unquote

from records import RecordError, Records, is_matcher

ACCOUNT = {"userId": "1001", "accessId": "login-id", "secretKey": "login-secret", "skey": "sid-1", "sids": "sids-1"}
SIGNER_BY_KIND = {
    0: "login-id",
    1: "aa-tqmwet.zorq",
    2: "aa-tqmwet.account",
    3: None,
    4: "aa-tqmwet.pelmoapi",
    7: "login-id",
    10: "aa-tqmwet.cloudnotify",
    11: "$any",
    12: "aa-tqmwet.gjam-svqyusxvu",
}
COOKIE_ONLY_KINDS = {5, 6, 8, 9}
BARE_KIND = 13
ALLOWED_KEYS = {
    "case": {"op", "about", "records", "arg", "host", "request", "reply", "state", "api", "result"},
    "host": {
        "domains", "managedConfig", "featureSwitches", "capabilities", "accountSdk", "settings",
        "applicationKeys", "configCenter", "identity",
    },
    "request": {"method", "url", "kind", "sids", "contentType", "headers", "json", "compact", "body"},
    "reply": {"status", "headers", "json", "body"},
}


class Service(HTTPServer):
    """The HTTP proxy of the host's account: it keeps each request and answers with the case's reply."""

    class Handler(BaseHTTPRequestHandler):
        def answer(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            self.server.requests.append((self.command, self.path, self.headers, body.decode(errors="replace")))
            reply = self.server.reply
            text = reply_text(reply).encode()
            self.send_response(reply.get("status", 200))
            for name, value in {**reply.get("headers", {}), "Content-Length": len(text)}.items():
                self.send_header(name, value)
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(text)

        do_HEAD = do_GET = do_PUT = do_POST = do_DELETE = answer

        def log_message(self, *_):
            pass

    def __init__(self):
        super().__init__(("127.0.0.1", 0), self.Handler)
        self.requests, self.reply = [], {}
        threading.Thread(target=self.serve_forever, daemon=True).start()


def reply_text(reply):
    if "body" in reply:
        return reply["body"]
    return json.dumps(reply.get("json", {"result": "ok"}), ensure_ascii=False)


def host_profile(case, proxy_port):
    host = case.get("host", {})
    keys = re.findall(r"http://([\w-]+)\.test", json.dumps(case))
    return {
        **host,
        "domains": {**{key: f"http://{key}.test" for key in keys}, **host.get("domains", {})},
        "accountUrl": "http://accounturl.test",
        "managedConfig": {
            name: value
            for name, value in {"DriveDomain": True, "PlusDomain": True, **host.get("managedConfig", {})}.items()
            if value is not None
        },
        "accountSdk": ["nubeoapi_plg_1", *host.get("accountSdk", [])],
        "account": ACCOUNT,
        "accountProperties": {"networkProxy": {"proxyType": 1, "proxyHostName": "127.0.0.1", "proxyPort": proxy_port}},
    }


def call(driver, profile, operation, argument):
    """One call in a process and a home folder of its own, since many settings are read once per process."""
    with tempfile.TemporaryDirectory() as home:
        profile_file = Path(home) / "profile.json"
        profile_file.write_text(json.dumps(profile))
        env = {k: v for k, v in os.environ.items() if not re.fullmatch(r"XDG_\w+_HOME|\w+_proxy", k, re.I)}
        done = subprocess.run(
            [driver, profile_file, operation], input=argument, capture_output=True, timeout=30, env={**env, "HOME": home}
        )
    if done.returncode != 0:
        raise RecordError(f"the driver ended with {done.returncode}: {done.stderr.decode(errors='replace')[-2000:]}")
    return done.stdout


def differences(where, expected, actual, reply=""):
    if is_matcher(expected):
        if expected == "$any":
            matches = actual is not None
        elif expected == "$reply":
            matches = actual == reply
        elif "$regex" in expected:
            matches = actual is not None and re.fullmatch(expected["$regex"], str(actual), re.S)
        else:
            yield from differences(where, expected["$json"], parse_json(actual), reply)
            return
    elif isinstance(expected, dict) and isinstance(actual, dict):
        for key in sorted(expected.keys() | actual.keys()):
            yield from differences(f"{where}.{key}", expected.get(key), actual.get(key), reply)
        return
    elif isinstance(expected, list) and isinstance(actual, list) and len(expected) == len(actual):
        for index, pair in enumerate(zip(expected, actual)):
            yield from differences(f"{where}[{index}]", *pair, reply)
        return
    else:
        matches = expected == actual and isinstance(expected, bool) == isinstance(actual, bool)
    if not matches:
        yield f"{where}: expected {expected!r}, got {actual!r}"


def parse_json(text):
    try:
        return json.loads(text)
    except (TypeError, ValueError):
        return f"not JSON: {text}"


def url_pieces(url):
    """The URL as a server reads it: cut at its delimiters first, then percent-decoded."""
    path, _, query = url.partition("?")
    segments = path.split("/") + [""] * (path.count("/") == 2)
    return {"path": [unquote(s) for s in segments], "query": [unquote(item) for item in query.split("&")]}


def authorization_differences(expected, headers):
    kind = expected["kind"]
    own = {name.lower() for name in expected.get("headers", {})}
    signed = kind not in COOKIE_ONLY_KINDS and kind != BARE_KIND
    if "x-client-ver" not in own:
        yield from differences(f"common headers of kind {kind}", signed, "x-client-ver" in headers)
    if "authorization" not in own:
        signer = headers["Authorization"].split(":")[1:2] if "Authorization" in headers else [None]
        wanted = SIGNER_BY_KIND.get(kind, SIGNER_BY_KIND[0]) if signed else None
        yield from differences(f"signer of kind {kind}", [wanted], signer)
    if "cookie" not in own:
        yield from differences(f"cookie of kind {kind}", kind != BARE_KIND, "Cookie" in headers)
        yield from differences("sids cookie", expected.get("sids", False), "quarn_sid=" in headers.get("Cookie", ""))


def body_differences(expected, url, headers, body):
    if "json" in expected:
        yield from differences("body", expected["json"], parse_json(body))
        if "compact" in expected:
            yield from differences("body is compact", expected["compact"], "\n" not in body)
    elif "body" in expected:
        yield from differences("body", expected["body"], body)
    elif expected["method"] in ("PUT", "POST"):  # an empty body is sent as the path and the query
        yield from differences("body", unquote(re.sub(r"^\w+://[^/?]*", "", url)), unquote(body) or "/")
    else:
        yield from differences("body", "", body)
    if body and "content-type" not in map(str.lower, expected.get("headers", {})):
        yield from differences("content type", expected.get("contentType", "text"), headers["Content-Type"])


def request_differences(expected, requests):
    yield from differences("requests sent", 0 if expected is None else 1, len(requests))
    if expected is None or not requests:
        return
    method, url, headers, body = requests[0]
    yield from differences("method", expected["method"], method)
    if is_matcher(expected["url"]):
        yield from differences("url", expected["url"], url)
    elif url_pieces(expected["url"]) != url_pieces(url):
        yield f"url: expected {expected['url']}, got {url}"
    for name, value in expected.get("headers", {}).items():
        yield from differences(f"header {name}", value, headers[name])
    yield from authorization_differences(expected, headers)
    yield from body_differences(expected, url, headers, body)


def prepare(case, records):
    """The encoded argument and the expected result of a case; raises RecordError for a malformed one."""
    for name, allowed in ALLOWED_KEYS.items():
        section = case if name == "case" else case.get(name) or {}
        if unknown := section.keys() - allowed:
            raise RecordError(f"unknown {name} key {', '.join(sorted(unknown))}")
    if case["request"] is not None and (missing := {"method", "url", "kind"} - case["request"].keys()):
        raise RecordError(f"the request lacks {', '.join(sorted(missing))}")
    arg_record, result_record = case["records"]
    usual_result = {"jsonValue": "$reply"} if result_record == "DirectJsonResult" else {}
    result = records.complete(result_record, case.get("result", usual_result))
    return records.encode(arg_record, case.get("arg", {})), result


def case_differences(case, records, service, driver):
    argument, expected_result = prepare(case, records)
    if driver is None:
        return
    service.requests, service.reply = [], case.get("reply", {})
    outcome = records.decode("NubeoApiResult", call(driver, host_profile(case, service.server_port), case["op"], argument))
    yield from request_differences(case["request"], service.requests)
    yield from differences("state", case.get("state", 0), outcome["resultState"])
    if case["request"] is not None:
        yield from differences("api", case.get("api", case["op"].split(".")[1]), outcome["api"])
        result = records.decode(case["records"][1], outcome["resultData"])
        yield from differences("result", expected_result, result, reply_text(service.reply))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--idl", required=True, help="the folder below which the .thrift files lie")
    parser.add_argument("--driver", help="the call driver; without it the cases are only checked against the records")
    parser.add_argument("--only", default="", help="run the operations whose name contains this text")
    parser.add_argument("tables", nargs="+", type=Path)
    options = parser.parse_args()

    records, service = Records(options.idl), Service()
    cases = [case for table in options.tables for case in json.loads(table.read_text()) if options.only in case["op"]]
    failed = 0
    for case in cases:
        try:
            found = list(case_differences(case, records, service, options.driver))
        except (RecordError, subprocess.TimeoutExpired) as error:
            found = [str(error)]
        if found:
            failed += 1
            print(f"FAILED {case['op']} {case.get('about', '')}", *found, sep="\n    ")
    print(f"{'cases' if options.driver else 'well-formed'}: {len(cases) - failed} passed, {failed} failed")
    return 1 if failed or not cases else 0


if __name__ == "__main__":
    sys.exit(main())
