/*
 * Turns the parsed XML tree of an NF-e or a CT-e into records of plain text, with no number
 * conversion. LeDocumentoXML fills the note-level record: it takes the ids from LeParticipantesXML
 * and the other values from paths below infNFe or infCte. The tax readers take one tax element at
 * a time, clear the caller's record and try the group names in a fixed order, normally stopping at
 * the first group that has a situation code. Nothing is kept between calls, so they can run in any
 * order.
 */
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Leitura.h"

#include "incoming/xml_import/XMLDocument.h"

namespace kaldo {

namespace {

QString T(const QDomElement& e, const char* caminho) { return TextoXML(e, QString::fromLatin1(caminho)); }
QString S(const char* s) { return QString::fromLatin1(s); }

} // namespace

QDomElement InfNFeXML(const QDomElement& raiz) { return ElementoXML(raiz, S("NFe/infNFe")); }
QDomElement InfCteXML(const QDomElement& raiz) { return ElementoXML(raiz, S("CTe/infCte")); }

// Works by position alone, with no check and no time zone shift: "2024-01-15T10:00:00-03:00" gives
// "15" from 8, "01" from 5 and "2024" from the left, so "15/01/2024".
QString DataXMLTexto(const QString& texto) {
    return texto.mid(8, 2) + QLatin1Char('/') + texto.mid(5, 2) + QLatin1Char('/') + texto.left(4);
}

void LeParticipantesXML(const QDomElement& raiz, bool nfe, QString& CNPJEmitente, QString& CNPJDestinatario) {
    // The flag, not the root, picks the path. With a root of the other kind the inner element is
    // null and both ids come out empty.
    const QDomElement inf = nfe ? InfNFeXML(raiz) : InfCteXML(raiz);
    CNPJDestinatario = T(inf, "dest/CNPJ");
    if (CNPJDestinatario.isEmpty()) CNPJDestinatario = T(inf, "dest/CPF");
    CNPJEmitente = T(inf, "emit/CNPJ");
    // A CT-e issuer is always a company.
    if (nfe && CNPJEmitente.isEmpty()) CNPJEmitente = T(inf, "emit/CPF");
}

TDocumentoXML LeDocumentoXML(const QDomElement& raiz, bool nfe) {
    TDocumentoXML d;
    d.NFe = nfe;
    LeParticipantesXML(raiz, nfe, d.CNPJEmitente, d.CNPJDestinatario);
    if (!nfe) {
        const QDomElement inf = InfCteXML(raiz);
        const QString id = inf.attribute(S("Id"));
        // A 47-character Id is a three-letter prefix plus the 44-digit key, so mid(3) leaves the
        // bare key. Any other length is kept as it came.
        d.ChaveAcessoNFe = id.size() == 47 ? id.mid(3) : id;
        d.DataEmissao = DataXMLTexto(T(inf, "ide/dhEmi"));
        d.NumeroNota = T(inf, "ide/nCT");
        d.Serie = T(inf, "ide/serie");
        d.Especie = S("57");
        d.ValorTotal = d.valorServico = T(inf, "vPrest/vTPrest");
        // Written as "0" and not left empty, so for a CT-e these totals read as zero instead of
        // absent.
        d.DespesasAcessorias = d.Descontos = d.TotalProdutos = d.ValorIPINota = d.ValorFrete = d.SubstituicaoICMS = S("0");
        d.cMunicipioOrigem = T(inf, "ide/cMunIni");
        d.cMunicipioDestino = T(inf, "ide/cMunFim");
        d.UFIni = T(inf, "ide/UFIni");
        d.UFFim = T(inf, "ide/UFFim");
        d.PesoBruto = d.EspVol = d.PesoLiquido = S("0");
        d.PrimeiroComponente = T(inf, "vPrest/Comp/vComp");
        for (const QDomElement& p : ElementosDesdeXML(inf, S("infCTeNorm/cobr/fat"))) {
            TParcelaXML x;
            x.Numero = T(p, "nDup");
            x.Vencimento = T(p, "dVenc");
            // Tests that the element exists, not that it has text, so an empty vOrig still counts
            // as a value. The NF-e branch tests the text instead.
            x.TemValor = !FilhoXML(p, S("vOrig")).isNull();
            x.Valor = T(p, "vOrig");
            d.Parcelas << x;
        }
        for (const QDomElement& n : FilhosXML(ElementoXML(inf, S("infCTeNorm/infDoc")), S("infNFe")))
            d.Referenciados << TDocumentoReferenciadoXML{T(n, "chave"), true};
        // A complement may name several keys, so both levels are walked. They join the infNFe keys
        // in one list, where only the false flag marks them as CT-e keys.
        for (const QDomElement& c : FilhosXML(inf, S("infCteComp")))
            for (const QDomElement& n : FilhosXML(c, S("chCTe")))
                d.Referenciados << TDocumentoReferenciadoXML{n.text().trimmed(), false};
        return d;
    }
    const QDomElement inf = InfNFeXML(raiz);
    // Stored whole, prefix included, while the CT-e branch may strip it. Users of ChaveAcessoNFe
    // can't expect one form for both kinds.
    d.ChaveAcessoNFe = inf.attribute(S("Id"));
    d.DataEmissao = DataXMLTexto(T(inf, "ide/dhEmi"));
    d.NumeroNota = T(inf, "ide/nNF");
    d.Serie = T(inf, "ide/serie");
    d.Especie = T(inf, "ide/mod");
    const QDomElement tot = ElementoXML(inf, S("total/ICMSTot"));
    d.DespesasAcessorias = T(tot, "vOutro");
    d.ValorTotal = T(tot, "vNF");
    d.Descontos = T(tot, "vDesc");
    d.TotalProdutos = T(tot, "vProd");
    d.ValorIPINota = T(tot, "vIPI");
    d.ValorFrete = T(tot, "vFrete");
    d.SubstituicaoICMS = T(tot, "vST");
    const QDomElement transp = FilhoXML(inf, S("transp"));
    // The last volume's weights win.
    for (const QDomElement& v : FilhosXML(transp, S("vol"))) {
        // Replaced, not added: volumes of 10 and 5 leave 5, and an element absent from the last
        // volume leaves an empty text.
        d.PesoBruto = T(v, "pesoB");
        d.EspVol = T(v, "esp");
        d.PesoLiquido = T(v, "pesoL");
    }
    d.PlacaTransporte = T(transp, "veicTransp/placa");
    d.UFTransportadora = T(transp, "transporta/UF");
    for (const QDomElement& p : ElementosDesdeXML(inf, S("cobr/dup"))) {
        TParcelaXML x;
        x.Numero = T(p, "nDup");
        x.Vencimento = T(p, "dVenc");
        x.Valor = T(p, "vDup");
        x.TemValor = !x.Valor.isEmpty();
        d.Parcelas << x;
    }
    return d;
}

void lerIcmsNFe(const QDomElement& ICMS, TIcmsXML& r) {
    r = {};
    // Joins the origin digit and the two-digit situation: "0" and "60" give "060".
    auto cst = [](const QDomElement& g) { return T(g, "orig") + T(g, "CST"); };
    auto proprio = [&](const QDomElement& g) {
        r.Aliquota = T(g, "pICMS");
        r.Base = T(g, "vBC");
        r.Valor = T(g, "vICMS");
    };
    auto st = [&](const QDomElement& g) {
        r.AliquotaST = T(g, "pICMSST");
        r.BaseST = T(g, "vBCST");
        r.ValorST = T(g, "vICMSST");
        r.ReducaoBaseST = T(g, "pRedBCST");
    };
    // Also sets r.CST when it finds the group. A null return means the group is absent or has no
    // code; r is then untouched and the next name can be tried.
    auto grupo = [&](const char* nome, bool csosn) {
        const QDomElement g = FilhoXML(ICMS, S(nome));
        // Tests the code by itself, because the joined text would be non-empty with an origin
        // alone.
        if (g.isNull() || T(g, csosn ? "CSOSN" : "CST").isEmpty()) return QDomElement();
        r.CST = csosn ? T(g, "CSOSN") : cst(g);
        return g;
    };
    QDomElement g;
    if (!(g = grupo("ICMS00", false)).isNull()) return proprio(g);
    if (!(g = grupo("ICMS10", false)).isNull()) {
        proprio(g);
        st(g);
        return;
    }
    if (!(g = grupo("ICMS20", false)).isNull()) {
        proprio(g);
        r.ReducaoBase = T(g, "pRedBC");
        return;
    }
    // Only the ST fields are filled here; the item's own rate, base and value stay empty.
    if (!(g = grupo("ICMS30", false)).isNull()) return st(g);
    if (!(g = grupo("ICMS40", false)).isNull()) {
        // The relieved amount goes into the ordinary value field, with no rate or base beside it.
        r.Valor = T(g, "vICMSDeson");
        return;
    }
    if (!(g = grupo("ICMS51", false)).isNull()) return proprio(g);
    if (!(g = grupo("ICMS60", false)).isNull()) return;
    if (!(g = grupo("ICMS70", false)).isNull()) {
        proprio(g);
        st(g);
        r.ReducaoBase = T(g, "pRedBC");
        return;
    }
    if (!(g = grupo("ICMS90", false)).isNull()) {
        proprio(g);
        st(g);
        return;
    }
    // The credit shares the fields of the item's own ICMS but brings no base. In these groups
    // r.CST is the bare CSOSN, such as "101", without the origin digit.
    auto credito = [&](const QDomElement& x) {
        r.Aliquota = T(x, "pCredSN");
        r.Valor = T(x, "vCredICMSSN");
    };
    if (!(g = grupo("ICMSSN101", true)).isNull()) return credito(g);
    if (!(g = grupo("ICMSSN102", true)).isNull()) return;
    if (!(g = grupo("ICMSSN201", true)).isNull()) return credito(g);
    if (!(g = grupo("ICMSSN202", true)).isNull()) return;
    if (!(g = grupo("ICMSSN500", true)).isNull()) {
        r.Base = T(g, "vBCSTRet");
        r.BaseST = T(g, "vICMSSTRet");
        return;
    }
    // Otherwise the last group: its situation may well be empty.
    g = FilhoXML(ICMS, S("ICMSSN900"));
    // There is no null test: if this group is absent too, the reads give empty texts and the
    // record simply stays empty.
    r.CST = T(g, "CSOSN");
    proprio(g);
    st(g);
}

void lerIcmsCTe(const QDomElement& imp, TIcmsXML& r) {
    r = {};
    const QDomElement icms = FilhoXML(imp, S("ICMS"));
    auto grupo = [&](const char* nome) {
        const QDomElement g = FilhoXML(icms, S(nome));
        if (g.isNull() || T(g, "CST").isEmpty()) return QDomElement();
        // No origin digit is joined here, so a CT-e gives "00" where an NF-e gives "000".
        r.CST = T(g, "CST");
        return g;
    };
    auto proprio = [&](const QDomElement& g) {
        r.Aliquota = T(g, "pICMS");
        r.Base = T(g, "vBC");
        r.Valor = T(g, "vICMS");
    };
    QDomElement g;
    if (!(g = grupo("ICMS00")).isNull()) return proprio(g);
    if (!(g = grupo("ICMS20")).isNull()) return proprio(g);
    if (!(g = grupo("ICMS45")).isNull()) {
        // Zeros count as present values to a caller that skips empty texts; ICMS60 below leaves
        // the same fields empty.
        r.Aliquota = r.Base = r.Valor = S("0");
        return;
    }
    if (!(g = grupo("ICMS60")).isNull()) return;
    if (!(g = grupo("ICMS90")).isNull()) {
        proprio(g);
        r.AliquotaST = T(g, "pRedBC");
        r.BaseST = T(g, "vBC");
        r.ValorST = T(g, "vCred");
    }
}

void lerIpiNFe(const QDomElement& IPI, TTributoXML& r) {
    r = {};
    QDomElement g = FilhoXML(IPI, S("IPINT"));
    if (!g.isNull() && !T(g, "CST").isEmpty()) {
        r.CST = T(g, "CST");
        return;
    }
    g = FilhoXML(IPI, S("IPITrib"));
    if (!g.isNull() && !T(g, "CST").isEmpty()) {
        r.CST = T(g, "CST");
        // When the tax is charged by quantity, rate and base are absent and stay empty, while vIPI
        // is still read.
        r.Aliquota = T(g, "pIPI");
        r.Base = T(g, "vBC");
        r.Valor = T(g, "vIPI");
    }
}

namespace {

// PIS and COFINS share their groups' shape: X + "Aliq", "NT", "Outr", "Qtde".
void lerPisCofins(const QDomElement& grupo, const QString& x, TTributoXML& r) {
    r = {};
    // With x = "PIS" the elements are pPIS and vPIS, and the groups tried are PISAliq, PISNT,
    // PISOutr and PISQtde.
    const QString aliquota = QLatin1Char('p') + x, valor = QLatin1Char('v') + x;
    for (const char* sufixo : {"Aliq", "NT", "Outr", "Qtde"}) {
        const QDomElement g = FilhoXML(grupo, x + QLatin1String(sufixo));
        const QString cst = TextoXML(g, S("CST"));
        if (g.isNull() || cst.isEmpty()) continue;
        r.CST = cst;
        const QString s = QLatin1String(sufixo);
        // Rate and base are read for these two groups only. Qtde adds just the value, and NT
        // nothing beyond its situation.
        if (s == QLatin1String("Aliq") || s == QLatin1String("Outr")) {
            r.Aliquota = TextoXML(g, aliquota);
            r.Base = TextoXML(g, S("vBC"));
        }
        if (s != QLatin1String("NT")) r.Valor = TextoXML(g, valor);
        return;
    }
}

} // namespace

void lerCofinsNFe(const QDomElement& COFINS, TTributoXML& r) { lerPisCofins(COFINS, S("COFINS"), r); }
void lerPisNFe(const QDomElement& PIS, TTributoXML& r) { lerPisCofins(PIS, S("PIS"), r); }

} // namespace kaldo
