#!/usr/bin/env python3
"""Seeds a storage account with what the program reads from the cloud: the tables and containers, and the users,
branches, dealers, currencies and program versions of the sample installation (data/cloud/, data/offers/valute.tsv).

    scripts/seed_cloud.py --table URL --blob URL --account NAME [--company 1]

The access key is read from the environment variable ZELNOR_CLOUD_KEY (base64, as the service gives it), never from
the command line. Rows that exist are replaced; nothing else is touched. It says what it made and wrote.
"""
import argparse
import base64
import csv
import datetime
import email.utils
import hashlib
import hmac
import json
import os
import pathlib
import sys
import urllib.error
import urllib.parse
import urllib.request

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"
TABLES = ["REMOTEOFFERZEL", "STATUSIDREMOTEOFFER", "APPLICATIONS", "USERS", "MESSAGES", "BRANCHES", "DEALERS",
          "CURRENCY"]
VERSION = "2021-08-06"


class Store:
    def __init__(self, table, blob, account, key):
        self.table, self.blob, self.account = table.rstrip("/"), blob.rstrip("/"), account
        self.key = base64.b64decode(key)

    def _sign(self, text):
        digest = hmac.new(self.key, text.encode(), hashlib.sha256).digest()
        return f"SharedKey {self.account}:{base64.b64encode(digest).decode()}"

    def _send(self, url, method, body, headers):
        request = urllib.request.Request(url, data=body, method=method, headers=headers)
        try:
            with urllib.request.urlopen(request, timeout=30) as reply:
                return reply.status
        except urllib.error.HTTPError as error:
            if error.code == 409:  # already there
                return error.code
            raise SystemExit(f"{method} {url}: {error.code} {error.read()[:300]!r}")

    def table_request(self, method, path, document=None):
        url = f"{self.table}/{path}"
        date = email.utils.formatdate(usegmt=True)
        body = json.dumps(document).encode() if document is not None else None
        kind = "application/json" if body else ""
        resource = f"/{self.account}{urllib.parse.urlsplit(url).path}"
        headers = {"x-ms-date": date, "x-ms-version": VERSION, "Accept": "application/json;odata=nometadata",
                   "DataServiceVersion": "3.0", "Authorization": self._sign(f"{method}\n\n{kind}\n{date}\n{resource}")}
        if body:
            headers["Content-Type"] = kind
        return self._send(url, method, body, headers)

    def create_container(self, name):
        url = f"{self.blob}/{name}?restype=container"
        date = email.utils.formatdate(usegmt=True)
        path = urllib.parse.urlsplit(url).path
        kind = "application/octet-stream"  # urllib would send a form's type
        text = (f"PUT\n\n\n\n\n{kind}\n\n\n\n\n\n\nx-ms-date:{date}\nx-ms-version:{VERSION}\n"
                f"/{self.account}{path}\nrestype:container")
        headers = {"x-ms-date": date, "x-ms-version": VERSION, "Content-Type": kind, "Authorization": self._sign(text)}
        return self._send(url, "PUT", b"", headers)

    def put_entity(self, table, entity):
        quote = lambda key: urllib.parse.quote(key.replace("'", "''"), safe="")
        path = f"{table}(PartitionKey='{quote(entity['PartitionKey'])}',RowKey='{quote(entity['RowKey'])}')"
        self.table_request("PUT", path, entity)


def rows(path):
    with open(path, encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file, delimiter="\t", quoting=csv.QUOTE_NONE))


def now():
    return datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def datetime_property(entity, name, value):
    entity[name] = value
    entity[name + "@odata.type"] = "Edm.DateTime"


def seed(store, company):
    """Seeds the store; gives what it wrote, a line a kind, for the one who ran it."""
    key = f"{company:05d}"
    made = [table for table in TABLES if store.table_request("POST", "Tables", {"TableName": table}) != 409]
    containers = [f"txp{key}", "messages"]
    new_containers = [name for name in containers if store.create_container(name) != 409]
    written = {}

    def put(table, entity):
        store.put_entity(table, entity)
        written[table] = written.get(table, 0) + 1

    for user in rows(DATA / "cloud/users.tsv"):
        row = f"{user['CODAGENZIA']}{int(user['IDUTENTE']):05d}"
        put("USERS", {"PartitionKey": key, "RowKey": row, "nomeutente": user["nomeutente"]})
    for branch in rows(DATA / "cloud/branches.tsv"):
        entity = {"PartitionKey": key, "RowKey": f"{branch.pop('CODAGENZIA')}{int(branch.pop('IDUTENTE')):05d}"}
        entity.update({name: value for name, value in branch.items() if name != "iddistributore"})
        entity["iddistributore"] = int(branch["iddistributore"])
        datetime_property(entity, "lastupdate", now())
        put("BRANCHES", entity)
    for dealer in rows(DATA / "cloud/dealers.tsv"):
        entity = {"PartitionKey": key, "RowKey": dealer.pop("RowKey"), "dealertype": int(dealer.pop("dealertype"))}
        entity.update(dealer)
        datetime_property(entity, "lastupdate", now())
        put("DEALERS", entity)
    for currency in rows(DATA / "offers/valute.tsv"):
        number = int(currency["IDVALUTA"])
        entity = {"PartitionKey": key, "RowKey": f"{number:05d}", "IDVALUTA": number, "SIGLA": currency["SIGLA"][:3],
                  "CAMBIO": f"{float(currency['CAMBIO']):.3f}", "NOME": currency["NOME"][:10],
                  "DESCRIZIONE": currency["DESCRIZIONE"][:255]}
        datetime_property(entity, "lastupdate", now())
        put("CURRENCY", entity)
    for program in rows(DATA / "cloud/applications.tsv"):
        entity = {"PartitionKey": key, "RowKey": f"{int(program.pop('program')):05d}"}
        entity.update(program)
        put("APPLICATIONS", entity)

    def listed(names):
        return ", ".join(names) if names else "none"

    lines = [f"Company {key} at {store.table}:",
             f"  tables made: {listed(made)}; already there: {listed([t for t in TABLES if t not in made])}",
             f"  containers made: {listed(new_containers)}; already there: "
             f"{listed([c for c in containers if c not in new_containers])}"]
    lines += [f"  {table}: {count} {'row' if count == 1 else 'rows'} written" for table, count in written.items()]
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", required=True, help="the table endpoint, with the account's path on a local server")
    parser.add_argument("--blob", required=True, help="the blob endpoint")
    parser.add_argument("--account", required=True)
    parser.add_argument("--company", type=int, default=1, help="the setting COMPANY of the installations")
    arguments = parser.parse_args()
    key = os.environ.get("ZELNOR_CLOUD_KEY")
    if not key:
        sys.exit("seed_cloud.py: set ZELNOR_CLOUD_KEY to the account's access key")
    print("\n".join(seed(Store(arguments.table, arguments.blob, arguments.account, key), arguments.company)))


if __name__ == "__main__":
    main()
