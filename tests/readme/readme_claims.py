"""What each README command must do, from the README's own words (see
test_readme.py). A claim holds:
  readme   phrases of its README line the claim stands on (the README must keep them)
  exit     the exit code (default 0)
  window   the caption of the window the snapshot took
  shows    texts that window shows, as kaldo-host --textos writes them
  rows     (pattern, count): how many distinct lines of that window match
  printed  the pages of each job printed, in order ("Impresso em ... (N páginas)")
  target   the file the jobs went to ("lpt1" or "prn")
  closed   the text of the window nothing answered (exit 3)
  stdout, stderr  patterns the output must hold
  picture  False when the command writes no picture (default: it does)
  files    (scripts) files the block writes
"""
import re

R = "tools/run --imprime "


def avulsa(export, notas, pages=None, extra=None, **kw):
    c = dict(kw)
    if pages is not None:
        c["printed"] = pages
    c.setdefault("target", "lpt1")
    if extra:
        c.update(extra)
    return ("%s%s --notas %s" % (R, export, notas)), c


def preview(export, notas, total, **kw):
    c = dict(window="Rdprint Preview", shows=["rotulo: Página 1 de %d" % total], **kw)
    return ("%s%s --notas %s" % (R, export, notas)), c


CLAIMS = dict([
    ("tools/run", dict(readme=["The invoicing screen opens on company 1 with the period \"Periodo Personalizado\""],
                       window="Faturamento de Saída",
                       shows=["combo: (01) Frigorífico Demonstração Ltda", "combo: Periodo Personalizado",
                              "botao: Pendentes", "botao: eDoc", "botao: Multi CTe"])),
    ("tools/run --offscreen --snapshot /tmp/x.png",
     dict(readme=["runs the main job without a display and saves the first window the library shows"],
          window="Faturamento de Saída")),
    ("tools/run --help", dict(readme=["`tools/run --help` lists the host's options; it exits 1 when it could not reach the library, 2 on bad arguments, 3 when the library reported an error"],
                              picture=False,
                              stdout=[r"1 the library could not be reached, 2 bad arguments", r"3 the library reported an error",
                                      r"4 the run printed nothing and showed no window", r"--textos FILE",
                                      r"Impresso em DESTINATION \(N páginas\)"])),
    ("tools/run --imprime ex_impressao_nota_avulsa_nastrel --notas 999999",
     dict(readme=["4 when the run printed nothing and showed no window"], exit=4, picture=False,
          stderr=[r"printed nothing \(no note of --notas 999999"])),
    ("tools/run stop", dict(readme=["`tools/run stop` stops it"], picture=False,
                            stdout=[r"the demo's database server in .* is stopped|no demo database in"])),
    ("tools/run stop && rm -rf ~/.local/share/kaldo", dict(readme=["To start afresh:"], picture=False)),
    # The document centre on the certificate plants' authorised notes.
    ("tools/run --edoc nfe:96101", dict(readme=["`tools/run --edoc nfe:96101` (edible)", "the centre shows the note \"Autorizada\" with its key and protocol and the server panel with \"Certificados\""],
                                        window="Gerenciador e-Doc",
                                        shows=["botao: Certificados", "rotulo: Homologação",
                                               "|Autorizada|Normal|31.250,00|17260344555666000119550010000096011000096019|100000000096101 - 02/03/2026 08:05:00"])),
    ("tools/run --edoc nfe:96102", dict(readme=["`tools/run --edoc nfe:96102` (non-edible)"], window="Gerenciador e-Doc",
                                        shows=["botao: Certificados", "|Autorizada|Normal|4.180,00|17260344555666000119550010000096021000096024|100000000096102"])),
    ("tools/run --edoc nfe:96103", dict(readme=["`tools/run --edoc nfe:96103` (no edible flag)"], window="Gerenciador e-Doc",
                                        shows=["botao: Certificados", "|Autorizada|Normal|2.960,00|17260344555666000119550010000096031000096030|100000000096103"])),
    ("tools/run --edoc nfe:98101", dict(readme=["`tools/run --edoc nfe:98101` (company data printed"], window="Gerenciador e-Doc",
                                        shows=["botao: Certificados", "|Autorizada|Normal|28.410,00|17260366777888000121550010000098011000098016|100000000098101"])),
    ("tools/run --edoc nfe:99101", dict(readme=["`tools/run --edoc nfe:99101` (no company data, non-edible products)"], window="Gerenciador e-Doc",
                                        shows=["botao: Certificados", "|Autorizada|Normal|3.975,00|51260377888999000122550010000099011000099011|100000000099101"])),
    ("tools/run --edoc nfe:93101", dict(readme=["nfe:93101` (company 931; its products' codes and descriptions sort apart) and \"Certificados\""],
                                        window="Gerenciador e-Doc",
                                        shows=["botao: Certificados", "|Autorizada|Normal|41.250,00|51260393931931000131550010000093111000093115|100000000093101"])),
    # Stand-alone invoices.
    avulsa("ex_impressao_nota_avulsa_nastrel", "10401,10402,10403,10404,10405,10406", [6], readme=["the Nastrel form"]),
    avulsa("ex_impressao_nota_avulsa_nastrel_continuo", "10503", [2], readme=["--notas 10503` (two pages)"]),
    avulsa("ex_impressao_nota_avulsa_nastrel_dorphane", "10501,10502", [4]),
    avulsa("ex_impressao_nota_avulsa_nastrel_volmiter", "10506", [1], readme=["(of the Volmiter unit)"]),
    avulsa("ex_ImpressaoNotaAvulsaLostrevinGomplertavis", "10504,10505", [5], readme=["(10505 of 60 rows)"]),
    avulsa("ex_ImpressaoNotaAvulsaTonskelfarn", "10508", [1]),
    avulsa("ex_impressao_nota_avulsa_jorpalenz", "10507", [1], target="prn",
           readme=["written as printer text to `prn.txt`, the file the demo maps to \"PRN\""]),
    ("tools/run --imprime ex_impressao_nota_avulsa_umbrax --notas 10611 --propriedade 10611",
     dict(window="Rdprint Preview", shows=["rotulo: Página 1 de 2"],
          readme=["(11 products and 7 services on two pages, in the preview"])),
    avulsa("ex_impressao_nota_avulsa_desquallin", "10612", [1]),
    avulsa("ex_ImpressaoNotaAvulsaSiblo", "10612", [1]),
    avulsa("ex_impressao_nota_avulsa_desquallin", "10612,10611", exit=3,
           closed="A nota possui mais itens que o permitido!", picture=False,
           readme=["refuses 10611: \"A nota possui mais itens que o permitido!\""]),
    avulsa("ex_impressao_nota_avulsa_mirastelon", "10613,10614,10615", [4], readme=["(18 body rows on two forms"]),
    preview("ex_impressao_nota_avulsa_plemarok", "11001,11002", 3, readme=["over three forms"]),
    preview("ex_impressao_nota_avulsa_torvanic", "11001", 2, readme=["is the wide form behind the host's printer dialog"]),
    preview("ex_impressao_nota_avulsa_wexolquant", "11003", 1, readme=["and marks the note also from its preview"]),
    avulsa("ex_impressao_nota_avulsa_calmquin", "10704,10705", [5],
           readme=["(15 rows on two forms, one a 41- and one a 201-character description, and 27 rows on three)"]),
    avulsa("ex_impressao_nota_avulsa_fendrowalkery", "10701,10702", [3], readme=["(11 rows fit, 12 continue)"]),
    avulsa("ex_impressao_nota_avulsa_saltremond", "10703,10706", [2]),
    avulsa("ex_impressao_nota_avulsa_kelvor", "10911,10912", [3], readme=["(15 and 12 item rows;"]),
    avulsa("ex_impressao_nota_avulsa_kelvor", "10913,10914", [3], readme=["(14 and 13 rows, handed whole to the chemical company's own form"]),
    avulsa("ex_impressao_nota_avulsa_ombrelix", "10911,10912", [5]),
    avulsa("ex_impressao_nota_avulsa_pelgravon", "10911,10915", [3], readme=["10915 is not a stand-alone note and prints all the same"]),
    avulsa("ex_impressao_nota_avulsa_vordaline", "11803,11804 --propriedade 11801", [3], readme=["(14 rows fit, 15 continue;"]),
    avulsa("ex_ImpressaoNotaAvulsaVordalineNovo", "11805,11806 --propriedade 11802", [2]),
    avulsa("ex_impressao_nota_avulsa_lobrain", "11201", [1], readme=["(five titles, four printed, all renumbered from 123-n to 4567-n)"]),
    preview("ex_impressao_nota_avulsa_lobrain", "11201,11202", 2, readme=["the whole selection goes to the Umbrax form"]),
    preview("ex_impressao_nota_avulsa_quenida", "11203,11204,11205,11206", 7,
            readme=["14 rows on one form, 15 on two", "27 on three with the IPI columns"]),
    avulsa("ex_impressao_nota_avulsa_vaskomerlin", "11301,11302", [3],
           readme=["(14 items on two forms with the carried total", "13 items on one form with the additional remarks"]),
    avulsa("ex_impressao_nota_avulsa_vaskomerlin", "11303", [1], readme=["prints a note to a rural property"]),
    avulsa("ex_impressao_nota_avulsa_vaskomerlin", "11311", [1], readme=["is handed to the Vandrisk form"]),
    avulsa("ex_impressao_nota_avulsa_vaskomerlin", "11312", [2], readme=["repeats the whole header on its second form"]),
    # Return invoices.
    avulsa("ex_impressao_nota_devolucao_nastrel", "111001,111002,111003,111004", [4]),
    avulsa("ex_impressao_nota_devolucao_nastrel", "111005", [1], readme=["hands the run to the Zaferu form"]),
    avulsa("ex_impressao_nota_devolucao_nastrel_continuo", "111006", [1], readme=["prints the Quelmo form"]),
    avulsa("ex_impressao_nota_devolucao_pelgravone", "117001,117002", [3],
           readme=["117002 (entry 10, 12 rows, an ICMS remark under its third item) first, then 117001 (entry 20, 19 rows over two pages"]),
    preview("ex_impressao_nota_devolucao_torvanic", "1184001,1184002,1184003,1184004", 7,
            readme=["15 rows on one page", "16 rows over two pages", "31 rows over three pages"]),
    avulsa("ex_impressao_nota_devolucao_plemarok", "117401,117402,117403,117404", [6],
           readme=["117401 (11 rows on one sheet", "12 rows over two sheets", "117403 (22 rows over two sheets"]),
    avulsa("ex_impressao_nota_devolucao_kelvor", "116001,116002,116003", [5],
           readme=["Kelvor form: 13 rows on one form, 14 and 20 rows over two"]),
    avulsa("ex_impressao_nota_devolucao_kelvor", "116004,116001", [3], readme=["prints both on the chemical company's form"]),
    avulsa("ex_impressao_nota_devolucao_mirastelon", "116901,116902,116903,116904", [7],
           readme=["the Mirastelon form: 17 rows on one form, 18 over two and 34 over three"]),
    avulsa("ex_impressao_nota_devolucao_ombrelix", "116101,116102,116103", [5]),
    avulsa("ex_impressao_nota_devolucao_fendrowalkery", "115101,115102,115103", [3]),
    preview("ex_impressao_nota_devolucao_quenida", "115101,115102,115103", 1, exit=3,
            closed="A nota possui mais itens que o permitido!",
            readme=["its second window is the refusal \"A nota possui mais itens que o permitido!\" of 115102",
                    "it is closed and the run ends with 3"]),
    avulsa("ex_impressao_nota_devolucao_vordaline", "115301,115302", [3],
           readme=["20 rows on one form with the customer's CNPJ and phone, then 25 rows over two forms"]),
    avulsa("ex_ImpressaoNotaDevolucaoVordalineNovo", "115301,115302", [3], readme=["with each item's IPI rate and value"]),
    avulsa("ex_impressao_nota_devolucao_vaskomerlin", "113101,113102", [3],
           readme=["fifteen products of type 'T' on two forms with the carried total"]),
    avulsa("ex_ImpressaoNotaDevolucaoTonskelfarn", "114001,114002", [1], exit=3,
           closed="A nota possui mais itens que o permitido!",
           readme=["(13 counted lines print; 14 stop with the limit message, unmarked)", "those runs end with 3"]),
    avulsa("ex_impressao_nota_devolucao_desquallin", "114003,114004,114005", [2], exit=3,
           closed="A nota possui mais itens que o permitido!",
           readme=["(20 rows, 19 rows and a remark line, 20 rows and a remark line, which stops)"]),
    avulsa("ex_ImpressaoNotaDevolucaoSiblo", "114003,114004,114005", [2], exit=3,
           closed="A nota possui mais itens que o permitido!"),
    avulsa("ex_impressao_nota_devolucao_nastrel_dorphane", "114006,114007,114008", [5],
           readme=["(24 rows on one form; 25 rows with a three-line remark row and ten notes; 20 rows with 600 characters of remarks, both on two forms"]),
    avulsa("ex_impressao_nota_devolucao_nastrel_volmiter", "114009", [2], readme=["(26 rows on two forms, 14 referenced notes)"]),
    # Screens of the host's menus.
    ("tools/run --tela pedidos", dict(readme=["(the 41 orders of the day, each with its client's name)"],
                                      window="Digitação Pedido Venda",
                                      shows=["botao: Expandir Ítens", "combo: (01) Frigorífico Demonstração Ltda"],
                                      # 41 orders, none without its client's name (columns 7 and 8).
                                      rows=[(r"^linha: 1\|", 41), (r"^linha: 1\|([^|]*\|){7}\|", 0)])),
    ("tools/run --tela notas-entrada", dict(readme=["The incoming-invoice list \"Notas Entrada\""],
                                           window="Notas Entrada")),
    ("tools/run --tela titulos-pagar", dict(readme=["The payable titles browse"], window="Título a Pagar",
                                           shows=["botao: Imprime", "combo: <Todas>"])),
    ("tools/run --tela titulo-pagar", dict(readme=["opens a new title in the detail"], window="Título Pagar Detalhe",
                                          shows=["botao: Grava"])),
    ("tools/run --tela titulo-pagar:148001", dict(readme=["`tools/run --tela titulo-pagar:148001`"], window="Título Pagar Detalhe",
                                                 shows=["botao: Grava", "campo: 1001/1", "campo: 148001"])),
    ("tools/run --tela titulos-receber", dict(readme=["opens on the open titles not yet due of every company, with each customer's city; 74007 and 74010, already due, are listed once \"Vencidos\" is ticked"],
                                              window="Títulos a Receber",
                                              shows=["botao: Vencidos", "|74001|DM|7401-1|74001|Açougue Central Ltda|Blumenau|",
                                                     "|66001|DM|D-66001|66001|Supermercado Pantanal Ltda|Campo Grande|"],
                                              rows=[(r"^linha: 74\|7400[1235689]\|", 7), (r"^linha: 74\|740(07|10)\|", 0),
                                                    (r"^linha: ([^|]*\|){6}\|", 0)])),
    ("tools/run --tela devolucao:75001", dict(readme=["opens the return screen of an invoiced note with its number and customer"],
                                             window="Devolução de Produtos",
                                             shows=["rotulo: Nota: 1001   Cliente: 7501 - Mercado Devolução Demonstração",
                                                    "botao: Assistente..."])),
    ("tools/run --tela devolucao:75000", dict(readme=["`tools/run --tela devolucao:75000`"], window="Devolução de Produtos",
                                             shows=["rotulo: Nota: 1000   Cliente: 7501 - Mercado Devolução Demonstração"])),
    ("tools/run --tela devolucao:75008", dict(readme=["`tools/run --tela devolucao:75008`"], window="Devolução de Produtos",
                                             shows=["rotulo: Nota: 1008   Cliente: 7501 - Mercado Devolução Demonstração"])),
    # The host's other screens and the XML imports.
    ("tools/run --tela liberacao-preco", dict(readme=["`tools/run --tela liberacao-preco` (the price release list)"],
                                              window="Liberação de Preço", shows=["botao: Novo", "botao: Filtro"])),
    ("tools/run --tela layout-nota-fiscal", dict(readme=["(the pre-printed invoice layouts)"], window="Layout Nota Fiscal")),
    ("tools/run --tela fretes-ctrc", dict(readme=["(the freight bill register of company 1)"],
                                          window="Conhecimento de Transportes Rodoviário de Cargas")),
    ("tools/run --tela instrucoes", dict(readme=["(collection instructions on many titles)"], window="Instruções",
                                         shows=["rotulo: Instrução"])),
    ("tools/run --tela motivo-devolucao", dict(readme=["(the return reasons, 7501 \"Avaria\" among them)"],
                                               window="Motivo Devolução", shows=["linha: 7501|Avaria|"])),
    ("tools/run --tela exportacao-produtos", dict(readme=["(the shipped-box transfer)"],
                                                  window="Exportação de Produtos Expedidos")),
    ("tools/run --tela liquidacao", dict(readme=["`tools/run --tela liquidacao` (title settlement)"],
                                         window="Liquidação de Títulos", shows=["aba: Títulos Pendentes"])),
    ("tools/run --tela titulo-receber", dict(readme=["`tools/run --tela titulo-receber` (a new receivable title)"],
                                             window="Detalhes do Título a Receber")),
    ("tools/run --tela titulo-receber:74001", dict(readme=["(the boleto demo's title 74001)"],
                                                   window="Detalhes do Título a Receber", shows=["rotulo: 74001"])),
    ("tools/run --tela boleto-titulo:37601", dict(readme=["(the boleto dialog of the boleto service's first title)"],
                                                  window="Impressão Boleto", shows=["botao: Visualiza"])),
    ("tools/run --tela banco", dict(readme=["(the bank registry's browse, 341 \"Itaú Unibanco S.A.\" with its home page)"],
                                    window="Banco", shows=["linha: 341|Itaú Unibanco S.A.|www.itau.com.br"])),
    ("tools/run --tela modalidade-pagamento:148101", dict(readme=["(the payment modality of payable title 148101, on its paying bank's page \"Banco do Brasil\")"],
                                                          window="Modalidade de Pagamento", shows=["aba: Banco do Brasil"])),
    ("tools/run --tela devolucao-detalhe:148040:148040", dict(readme=["of receivable title and return order 148040, notes 5120 and 5133"],
                                                              window="Detalhes da Devolução", shows=["rotulo: 5120, 5133"])),
    ("tools/run --company 1730 --tela dados-xml", dict(readme=["opens the XML source dialog of company 1730"], window="Dados XML",
                                                       shows=["botao: NFe", "botao: CTe", "botao: Arquivo", "botao: Pasta",
                                                              "rotulo: Chave de Acesso"])),
    ("tools/run --company 1691 --tela importacao-xml-v1:database/demo/arquivos/nfe_200_xml_v1.xml",
     dict(readme=["(the NF-e 2.00 456 of \"Metalúrgica Paulista de Fixadores Ltda\")"], window="Importação de XML",
          shows=["rotulo: 456", "rotulo: Metalúrgica Paulista de Fixadores Ltda"])),
    ("tools/run --company 1691 --tela importacao-xml-v1:database/demo/arquivos/cte_104_xml_v1.xml",
     dict(readme=["(the CT-e 1.04 78)"], window="Importação de XML", shows=["rotulo: 78"])),
    ("tools/run --company 1730 --tela importacao-xml-v2:database/demo/arquivos/nfe_310_xml_v2.xml",
     dict(readme=["(the NF-e 3.10 4567 of\n  \"Moinho Serra Azul S.A.\")"], window="Importação de XML CTe 2.00 e NFe 3.10",
          shows=["rotulo: 4567", "rotulo: Moinho Serra Azul S.A."])),
    ("tools/run --company 1730 --tela importacao-xml-v2:database/demo/arquivos/cte_200_xml_v2.xml",
     dict(readme=["(the CT-e 2.00 321)"], window="Importação de XML CTe 2.00 e NFe 3.10", shows=["rotulo: 321"])),
    ("tools/run --company 1590 --tela importacao-xml-v3:database/demo/arquivos/nfe_400_xml_v3.xml",
     dict(readme=["(the NF-e 4.00 123)", "both runs end with 0"],
          window="Importação de XML CTe 3.00 e NFe 4.00", shows=["rotulo: 123"])),
    ("tools/run --company 1590 --tela importacao-xml-v3:database/demo/arquivos/cte_300_xml_v3.xml",
     dict(readme=["(the CT-e 3.00 45)"], window="Importação de XML CTe 3.00 e NFe 4.00", shows=["rotulo: 45"])),
    ("tools/run --tela cortes-pedido:83001", dict(readme=["opens the cut list over order 83001"], window="Lista de Cortes de Produtos",
                                                 rows=[(r"^linha: False\|83001\|.*\|83002\|3\|6,000\|KG\|", 1),
                                                       (r"^linha: False\|83002\|.*\|83003\|4\|", 1)])),
    ("tools/run --tela corte-produto:83011", dict(readme=["the item cut of its weight item"], window="Cortar Produto do Pedido")),
])

SCRIPTS = {
    "kaldo-boleto": dict(marker="--nosso-numero 12345678 --vencimento 03/07/2000 --valor 123,45",
                         readme=["prints the our-number digit, the 44-digit barcode and the digitable line"],
                         stdout=[r"Código de barras: \d{44}\b", r"Linha digitável:\s+\d{5}\.\d{5} \d{5}\.\d{6} \d{5}\.\d{6} \d \d{14}"]),
    "kaldo-boleto slips": dict(marker="--png referencia.png",
                               readme=["One PNG of each layout family"],
                               files=["referencia.png", "caixa.png", "banestes.png", "hsbc-cnr.png"]),
    "kaldo-gera-boletos": dict(marker="--notas 35101,35102,35103",
                               readme=["It prints each title's file and line and the joined file"],
                               stdout=[r"título 35201: \S+\.pdf\s+\d{5}\.\d{5}", r"título 35205: ", r"Merge\.pdf"]),
    "kaldo-gera-boletos laser": dict(marker="--laser --notas 35106",
                                     readme=["the three slips are written as `boleto_laser.pdf`"]),
}


def check(command, claim, r):
    """The claim's faults in the run's result r (exit code, output, window texts, files)."""
    p = []
    want = claim.get("exit", 0)
    if r["code"] is None:
        return ["did not end: waits for a user?"]
    if r["code"] != want:
        p.append("exit %s, the README line says %s" % (r["code"], want))
    shown = r.get("shown", "")
    lines = sorted(set(shown.splitlines()))
    if claim.get("window"):
        if ("janela: " + claim["window"]) not in shown.splitlines()[:1]:
            p.append("the window shown is not \"%s\" (%s)" % (claim["window"], (shown.splitlines() or ["none"])[0]))
    for s in claim.get("shows", []):
        if not any(s in l for l in lines):
            p.append("the window does not show \"%s\"" % s)
    for pattern, n in claim.get("rows", []):
        got = sum(1 for l in lines if re.search(pattern, l))
        if got != n:
            p.append("%d rows match /%s/, the README line says %d" % (got, pattern, n))
    if "printed" in claim:
        jobs = re.findall(r"^Impresso em (\S+) \((\d+) páginas?\)$", r["out"], re.M)
        pages = [int(n) for _, n in jobs]
        if pages != claim["printed"]:
            p.append("printed %s pages, the README line says %s" % (pages, claim["printed"]))
        for f, _ in jobs:
            name = f.rsplit("/", 1)[-1]
            if not re.match(r"^%s(-\d+)?\.txt$" % claim.get("target", "lpt1"), name):
                p.append("printed to %s, not to %s.txt" % (name, claim.get("target", "lpt1")))
            if f not in r.get("files", {}) or not r["files"][f]:
                p.append("%s was not written" % f)
    if claim.get("closed"):
        if not re.search(r"closed the window \"[^\"]*\" that nothing answers offscreen: " + re.escape(claim["closed"]),
                         r["err"]):
            p.append("no window \"%s\" was closed" % claim["closed"])
    elif "closed the window" in r["err"]:
        p.append("a window nothing answers was closed: " + r["err"].split("closed the window", 1)[1].splitlines()[0])
    for s in claim.get("stdout", []):
        if not re.search(s, r["out"]):
            p.append("the output lacks /%s/" % s)
    for s in claim.get("stderr", []):
        if not re.search(s, r["err"]):
            p.append("the error output lacks /%s/" % s)
    if "marker" not in claim and claim.get("picture", True) and not r.get("shot"):
        p.append("no picture was written")
    for f in claim.get("files", []):
        if not r["files"].get(f):
            p.append("%s was not written" % f)
    return p
