// The imported note's header with its companion rows (cattle orders and
// return bulletins), written inside the save's transaction.
#include "incoming/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <QDomElement>

#include <map>

namespace kaldo {

using namespace vcl;

namespace {

const char* const kSqlInsereNotaEntrada = R"(INSERT INTO KALDO_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,
   DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA, CONFERIDA, BASE_ICMS,
   ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, ISENTOS_IPI, OUTRAS_IPI,
   FRETE, SITUACAO, VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO,
   ESPECIE_VOLUMES, DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS,
   PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA, ACERTO_PESSOA_JURIDICA,
   VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO,
   CODIGO_GRUPO_TENSAO, ORIGEM_FRETE, DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,
   :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS,
   nextval('KALDO_MAT.SQ_SENHA_NOTA'), 'N', 0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, 0, 0, :FRETE, 'A', 0,
   :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :ESPECIE_VOLUMES, :DATA_LIVRO,
   :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0, :PLACA_VEICULO, 1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0,
   :ID_MODELO_DOCUMENTO_EFD, NULL, 1, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO,
   (SELECT MIN(C.ID_CIDADE) FROM KALDO_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE ~ '^[0-9]+$'
      AND CAST(C.CODIGO_MUNICIPIO_IBGE AS numeric) = CAST(:MUNICIPIO_ORIGEM AS numeric)),
   (SELECT MIN(C.ID_CIDADE) FROM KALDO_FIN.CIDADE C WHERE C.CODIGO_MUNICIPIO_IBGE ~ '^[0-9]+$'
      AND CAST(C.CODIGO_MUNICIPIO_IBGE AS numeric) = CAST(:MUNICIPIO_DESTINO AS numeric)),
   :ID_MODALIDADE_TRANSPORTE, :ID_CONTRATO, :VENCIMENTO_PARCELA))";

// An XML amount: empty is 0, else read with its point as the decimal comma.
double Montante(const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0;
    QString t = texto.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return StrToFloat(t);
}

} // namespace

double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaCabecalhoNotaImportada() {
    const double nota = ProximoSequencial(QStringLiteral("KALDO_MAT.SQ_NOTA_ENTRADA"));
    SequencialNotaEntrada = nota;
    const bool devolucao = vDevolucao != 0;
    TQuery modelo;
    modelo.SetDatabaseName(QStringLiteral("Data_Base"));
    modelo.SQL().SetText(QStringLiteral("SELECT M.* FROM KALDO_FIS.MODELO_DOCUMENTO_EFD M WHERE M.CODIGO = :codigo"));
    modelo.ParamByName(QStringLiteral("codigo")).SetAsString(Especie);
    modelo.Open();
    const double idModelo = modelo.IsEmpty() ? 0 : modelo.FieldByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->AsFloat();
    const QString codigoModelo = modelo.IsEmpty() ? QString() : modelo.FieldByName(QStringLiteral("CODIGO"))->AsString();

    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(kSqlInsereNotaEntrada));
    auto p = [&](const char* nome) -> TParam& { return q.ParamByName(QString::fromLatin1(nome)); };
    p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    if (!devolucao) {
        p("CODIGO_FORNECEDOR").SetAsFloat(codFornec);
        p("CODIGO_CLIENTE").Clear();
    } else {
        p("CODIGO_FORNECEDOR").Clear();
        p("CODIGO_CLIENTE").SetAsFloat(CodigoClienteDevolucao);
    }
    p("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    p("NOTA_ENTRADA").SetAsString(NumeroNota);
    p("SERIE").SetAsString(Serie);
    p("ESPECIE").SetAsString(Especie == QLatin1String("55") || Especie == QLatin1String("NFe")   ? QStringLiteral("NFe")
                             : Especie == QLatin1String("57") || Especie == QLatin1String("CTe") ? QStringLiteral("CTe")
                                                                                                  : QStringLiteral("NF"));
    p("DATA_EMISSAO").SetAsDate(DateOf(edt_DataEmi->Date()));
    p("DATA_ENTRADA").SetAsDateTime(edt_Data->Date());
    p("DESPESAS_ACESSORIAS").SetAsFloat(Montante(DespesasAcessorias));
    p("VALOR_TOTAL").SetAsFloat(Montante(ValorTotal));
    p("DESCONTOS").SetAsFloat(Montante(Descontos));
    p("TOTAL_PRODUTOS").SetAsFloat(vCategoriaServico != 0 ? 0 : Montante(TotalProdutos));
    p("VALOR_IPI").SetAsFloat(Montante(ValorIPINota));
    p("FRETE").SetAsFloat(Montante(ValorFrete));
    p("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(SeqCategoriaEntrada().toDouble());
    p("USUARIO").SetAsString(UsuarioAtual());
    QString tipoFrete = QStringLiteral("C");
    if (TipoDocumentoXML == QLatin1String("NFe")) {
        const QString modFrete =
            InfNFeXML(XMLDocument1->DocumentElement()).firstChildElement(QStringLiteral("transp")).firstChildElement(QStringLiteral("modFrete")).text();
        tipoFrete = modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F");
    }
    p("TIPO_FRETE").SetAsString(tipoFrete);
    p("PESO_BRUTO").SetAsFloat(Montante(PesoBruto));
    p("PESO_LIQUIDO").SetAsFloat(Montante(PesoLiquido));
    p("ESPECIE_VOLUMES").SetAsString(EspVol);
    p("DATA_LIVRO").SetAsDate(DateOf(edt_Data->Date()));
    p("SUBSTITUICAO_ICMS").SetAsFloat(Montante(SubstituicaoICMS));
    p("UF").SetAsString(UF);
    if (vCategoriaServico != 0) {
        // Without the empty-text rule: an empty service value does not convert.
        QString servico = TipoDocumentoXML == QLatin1String("CTe") ? valorServico : TotalProdutos;
        servico.replace(QLatin1Char('.'), QLatin1Char(','));
        p("VALOR_SERVICO").SetAsFloat(StrToFloat(servico.trimmed()));
    } else {
        p("VALOR_SERVICO").SetAsFloat(0);
    }
    p("PLACA_VEICULO").SetAsString(PlacaTransporte);
    p("CHAVE_ACESSO_NFE").SetAsString(QString(ChaveAcessoNFe).remove(QStringLiteral("NFe")));
    p("UF_PLACA").SetAsString(UFTransportadora);
    p("ID_MODELO_DOCUMENTO_EFD").SetAsFloat(idModelo);
    const bool energia = codigoModelo == QLatin1String("06") || codigoModelo == QLatin1String("28") ||
                         codigoModelo == QLatin1String("29");
    if (energia && Q_ParametrosMateriais->Active() && !Q_ParametrosMateriais->IsEmpty()) {
        p("CODIGO_TIPO_LIGACAO").SetValue(Q_ParametrosMateriais->FieldByName(QStringLiteral("CODIGO_TIPO_LIGACAO"))->Value());
        p("CODIGO_GRUPO_TENSAO").SetValue(Q_ParametrosMateriais->FieldByName(QStringLiteral("CODIGO_GRUPO_TENSAO"))->Value());
    } else {
        p("CODIGO_TIPO_LIGACAO").Clear();
        p("CODIGO_GRUPO_TENSAO").Clear();
    }
    // A code that is no number finds no city.
    auto municipio = [](const QString& t) {
        bool ok = false;
        t.trimmed().toLongLong(&ok);
        return ok ? t.trimmed() : QString();
    };
    p("MUNICIPIO_ORIGEM").SetAsString(municipio(cMunicipioOrigem));
    p("MUNICIPIO_DESTINO").SetAsString(municipio(cMunicipioDestino));
    if (vIdModalidadeTransporte >= 1)
        p("ID_MODALIDADE_TRANSPORTE").SetAsFloat(vIdModalidadeTransporte);
    else
        p("ID_MODALIDADE_TRANSPORTE").Clear();
    if (contrato_despesa == 1) {
        p("ID_CONTRATO").SetAsFloat(edtContrato->Text().trimmed().toLongLong());
        if (edtDataVencimento->IsEmpty())
            p("VENCIMENTO_PARCELA").Clear();
        else
            p("VENCIMENTO_PARCELA").SetAsDate(DateOf(edtDataVencimento->Date()));
    } else {
        p("ID_CONTRATO").Clear();
        p("VENCIMENTO_PARCELA").Clear();
    }
    q.ExecSQL();

    verificaOrdemCompraDireta();
    if (ordem_compra_animais == 1 && !RxMemoryOcAnimais->IsEmpty()) gravaOrdensCompraAnimais(nota);
    if (solicita_boletim_ocorrencia == 1 && !RxMemoryBO->IsEmpty()) gravaBoletinsOcorrencia(nota);
    return nota;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaOrdensCompraAnimais(double nota) {
    try {
        TRxMemoryData* m = RxMemoryOcAnimais;
        for (m->First(); !m->Eof(); m->Next()) {
            TQuery q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral(
                " insert into KALDO_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO        \n"
                "   (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) \n"
                " values                                                      \n"
                "   (nextval('KALDO_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO'), :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO) "));
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
            q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsFloat(m->FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))->AsFloat());
            q.ExecSQL();
        }
    } catch (const Exception& e) {
        throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") +
                        e.Message());
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaBoletinsOcorrencia(double nota) {
    const bool marcaNota = q_CategoriaEntrada->FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO"))->AsInteger() == 0;
    TRxMemoryData* m = RxMemoryBO;
    auto liga = [&](bool ligar) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral("UPDATE KALDO_VEN.BOLETIM_OCORRENCIA_DEV\n") +
                        (ligar ? QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n")
                               : QStringLiteral("SET SEQUENCIAL_NOTA_ENTRADA = NULL\n")) +
                        (marcaNota ? (ligar ? QStringLiteral(",NOTA_ENTRADA = 1\n") : QStringLiteral(",NOTA_ENTRADA = 0\n"))
                                   : QString()) +
                        QStringLiteral("WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV\n"
                                       "  AND BOLETIM_OCORRENCIA_DEV.OPERACAO  <> 'R' "));
        if (ligar) q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetAsFloat(nota);
        q.ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))
            .SetAsFloat(m->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"))->AsFloat());
        q.ExecSQL();
    };
    m->First();
    try {
        for (; !m->Eof(); m->Next()) liga(true);
    } catch (const Exception& e) {
        // The bulletin being linked is let go before the refusal; the rollback undoes the rest.
        try {
            liga(false);
        } catch (const Exception&) {
        }
        throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o B.O.!") + e.Message());
    }
}

// ---- the import's memories

namespace {

// Three characters, zeros in front of a shorter text.
QString Zeros3(QString t) {
    while (t.size() < 3) t.prepend(QLatin1Char('0'));
    return t;
}

// A memory of the category: the value of an origin code, updated or added.
void Memoriza(const char* tabela, const char* chave, const char* colunaDe, const char* colunaPara, double categoria,
              const Variant& de, const Variant& para, bool escreve) {
    const QString t = QString::fromLatin1(tabela), cDe = QString::fromLatin1(colunaDe),
                  cPara = QString::fromLatin1(colunaPara);
    TQuery busca;
    busca.SetDatabaseName(QStringLiteral("Data_Base"));
    busca.SQL().SetText(QStringLiteral("SELECT 1 FROM %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %2 = :DE").arg(t, cDe));
    busca.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
    busca.ParamByName(QStringLiteral("DE")).SetValue(de);
    busca.Open();
    if (!escreve) return;
    TQuery grava;
    grava.SetDatabaseName(QStringLiteral("Data_Base"));
    if (!busca.IsEmpty())
        grava.SQL().SetText(QStringLiteral("UPDATE %1 SET %3 = :PARA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %2 = :DE")
                                .arg(t, cDe, cPara));
    else
        grava.SQL().SetText(QStringLiteral("INSERT INTO %1 (%4, SEQUENCIAL_CATEGORIA_ENTRADA, %2, %3) "
                                           "VALUES (nextval('%5'), :CATEGORIA, :DE, :PARA)")
                                .arg(t, cDe, cPara, QString::fromLatin1(chave).section(QLatin1Char('|'), 0, 0),
                                     QString::fromLatin1(chave).section(QLatin1Char('|'), 1, 1)));
    grava.ParamByName(QStringLiteral("CATEGORIA")).SetAsFloat(categoria);
    grava.ParamByName(QStringLiteral("DE")).SetValue(de);
    grava.ParamByName(QStringLiteral("PARA")).SetValue(para);
    grava.ExecSQL();
}

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaMaterialFornecedor() {
    TRxMemoryData* l = RxMemoryData;
    for (l->First(); !l->Eof(); l->Next()) {
        const QString de = l->FieldByName(QStringLiteral("ProdutoDe"))->AsString();
        const QString para = l->FieldByName(QStringLiteral("ProdutoPara"))->AsString().trimmed();
        if (SoNumeros(de).isEmpty() || para.isEmpty()) continue;
        TQuery busca;
        busca.SetDatabaseName(QStringLiteral("Data_Base"));
        busca.SQL().SetText(QStringLiteral(R"(SELECT MF.CODIGO_MATERIAL, M.NOME DESCRICAO, MF.CODIGO_MATERIAL_FORNECEDOR,
       MF.SEQUENCIAL_MATERIAL_FORNECEDOR
  FROM KALDO_MAT.MATERIAL_FORNECEDOR MF
  JOIN KALDO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
 WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL = CAST(KALDO.SO_NUMERO(:CODIGO_MATERIAL) AS numeric))"));
        busca.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(codFornec);
        busca.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsString(para);
        busca.Open();
        TQuery grava;
        grava.SetDatabaseName(QStringLiteral("Data_Base"));
        if (!busca.IsEmpty()) {
            if (busca.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"))->AsString() == de) continue;
            grava.SQL().SetText(QStringLiteral("UPDATE KALDO_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = "
                                               "KALDO.SO_NUMERO(:CODIGO_MATERIAL) WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = "
                                               ":SEQUENCIAL_MATERIAL_FORNECEDOR"));
            grava.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsString(de);
            grava.ParamByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))
                .SetAsFloat(busca.FieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))->AsFloat());
        } else {
            grava.SQL().SetText(QStringLiteral(R"(INSERT INTO KALDO_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_MATERIAL_FORNECEDOR,
   CODIGO_UNIDADE_MEDIDA)
SELECT nextval('KALDO_MAT.SQ_MATERIAL_FORNECEDOR'), :CODIGO_FORNECEDOR, M.CODIGO_MATERIAL, :DESCRICAO,
       KALDO.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR), M.CODIGO_UNIDADE_MEDIDA
  FROM KALDO_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)"));
            grava.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsFloat(codFornec);
            grava.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(para, 0));
            grava.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(l->FieldByName(QStringLiteral("DescricaoProdutoPara"))->AsString());
            grava.ParamByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).SetAsString(de);
        }
        grava.ExecSQL();
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaConversoesEMemorias() {
    const double categoria = TextoParaValor(edt_CategoriaEntrada->Text(), 0);
    TRxMemoryData* l = RxMemoryData;
    auto texto = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    for (l->First(); !l->Eof(); l->Next()) {
        const QString unidade = texto("UnidadeMedida").toUpper();
        if (!unidade.isEmpty()) {
            TQuery busca;
            busca.SetDatabaseName(QStringLiteral("Data_Base"));
            busca.SQL().SetText(QStringLiteral("SELECT 1 \nFROM KALDO_MAT.V_CONVERSAO_UNIDADE  \nWHERE CODIGO_MATERIAL = "
                                               ":CODIGO_MATERIAL \nAND UNIDADE_MEDIDA_CONVERSAO = :CODIGO_UNIDADE_MEDIDA "));
            busca.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsFloat(TextoParaValor(texto("ProdutoPara"), 0));
            busca.ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetAsString(unidade);
            busca.Open();
            if (busca.IsEmpty())
                throw Exception(QStringLiteral("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
                                               "unidade ") +
                                unidade + QStringLiteral(" ou informar manualmente um tipo de unidade já cadastrado."));
            TQuery atualiza;
            atualiza.SetDatabaseName(QStringLiteral("Data_Base"));
            atualiza.SQL().SetText(QStringLiteral("UPDATE KALDO_MAT.CONVERSAO_UNIDADE SET FATOR = :fator_conversao "
                                                  "WHERE CODIGO_MATERIAL = :codigo_material "
                                                  "AND UPPER(CODIGO_UNIDADE_MEDIDA) = :unidade_medida_conversao"));
            atualiza.ParamByName(QStringLiteral("codigo_material")).SetAsFloat(TextoParaValor(texto("ProdutoPara"), 0));
            atualiza.ParamByName(QStringLiteral("unidade_medida_conversao")).SetAsString(unidade);
            atualiza.ParamByName(QStringLiteral("fator_conversao")).SetValue(l->FieldByName(QStringLiteral("FatorConversao"))->Value());
            atualiza.ExecSQL();
        }
        if (texto("AgruparMaterial") == QLatin1String("True")) continue;
        auto numero = [&](const char* c) { return texto(c).isEmpty() ? Variant() : Variant(TextoParaValor(texto(c), 0)); };
        Memoriza("KALDO_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO|KALDO_MAT.SQ_DEPARA_NATUREZA_OPERACAO",
                 "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA", categoria, numero("CfopDe"),
                 numero("CfopPara"), true);
        Memoriza("KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST|KALDO_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA",
                 "CODIGO_ST_DE", "CODIGO_ST_PARA", categoria,
                 texto("IcmsDe").isEmpty() ? QStringLiteral("000") : texto("IcmsDe"), texto("IcmsPara"), true);
        Memoriza("KALDO_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI|KALDO_MAT.SQ_DEPARA_ST_IPI",
                 "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA", categoria,
                 texto("IpiDe").isEmpty() ? QStringLiteral("049") : Zeros3(texto("IpiDe")), Zeros3(texto("IpiPara")), true);
        Memoriza("KALDO_MAT.DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS|KALDO_MAT.SQ_DEPARA_ST_PIS_COFINS",
                 "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA", categoria, texto("CofinsDe"), texto("CofinsPara"),
                 !texto("CofinsDe").isEmpty());
    }
}

// ---- gathering the lines into items

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraItensNota() {
    TRxMemoryData* l = RxMemoryData;
    TRxMemoryData* a = RxMemoryDataAux;
    auto f = [&](const char* c) { return l->FieldByName(QString::fromLatin1(c)); };
    auto x = [&](const char* c) { return a->FieldByName(QString::fromLatin1(c)); };
    auto agrupada = [&] { return f("AgruparMaterial")->AsString() == QLatin1String("True"); };
    auto chave = [&] {
        return std::pair{TextoParaValor(f("ProdutoPara")->AsString(), 0), TextoParaValor(f("SequencialNotaSaida")->AsString(), 0)};
    };
    const bool conferirQuantidade = q_CategoriaEntrada->FieldByName(QStringLiteral("DEVOLUCAO"))->AsInteger() == 0 &&
                                    q_CategoriaEntrada->FieldByName(QStringLiteral("NOTA_COMPLEMENTO"))->AsInteger() == 0;
    const bool cte = TipoDocumentoXML == QLatin1String("CTe");
    l->SortOnFields(QStringLiteral("ProdutoPara;AgruparMaterial"));
    a->Close();
    a->Open();
    l->First();
    while (!l->Eof()) {
        if (conferirQuantidade && f("QuantidadeConvertida")->AsFloat() == 0 && !agrupada())
            throw Exception(QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que "
                                           "a quantidade esteja preenchida! Por Favor Verifique os itens!"));
        a->Append();
        for (const char* c : {"id_item", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
            x(c)->SetValue(f(c)->Value());
        x("ProdutoPara")->SetAsString(FloatToStr(TextoParaValor(f("ProdutoPara")->AsString(), 0)));
        if (vImpostoEntradaAutomatico)
            for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
                x(c)->SetValue(f(c)->Value());
        if (vRealizaApontamentoRetornoNotaRemessa == 1) x("SequencialNotaSaida")->SetValue(f("SequencialNotaSaida")->Value());
        btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
        const char* const aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
        if (cte)
            for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
        const char* const somas[] = {"ProdutoValor", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI",
                                     "BaseCalculoPIS", "BaseCalculoCofins", "BaseCalculoIcms", "ValorIcms", "DescontoItem",
                                     "DespesasAcessorias", "BASE_CALCULO_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO",
                                     "ValorPIS", "ValorCofins"};
        std::map<QString, double> soma;
        double quantidade = 0, convertida = 0;
        const auto grupo = chave();
        while (!l->Eof() && chave() == grupo) {
            for (const char* c : somas) soma[QString::fromLatin1(c)] += f(c)->AsFloat();
            if (!agrupada()) {
                quantidade += f("ProdutoQtde")->AsFloat();
                convertida += f("QuantidadeConvertida")->AsFloat();
                x("CodigoAlmoxarifado")->SetValue(f("CodigoAlmoxarifado")->Value());
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"}) x(c)->SetValue(f(c)->Value());
                for (const char* c : {"ValorFrete", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) x(c)->SetValue(f(c)->Value());
            } else {
                quantidade = f("ProdutoQtde")->AsFloat();
                convertida = f("QuantidadeConvertida")->AsFloat();
                if (f("CodigoAlmoxarifado")->AsFloat() > 0) x("CodigoAlmoxarifado")->SetValue(f("CodigoAlmoxarifado")->Value());
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
                    if (!f(c)->AsString().isEmpty()) x(c)->SetValue(f(c)->Value());
            }
            if (!x("CodigoAlmoxarifado")->IsNull()) UltimoAlmoxarifado = x("CodigoAlmoxarifado")->AsFloat();
            if (!cte)
                for (const char* c : aliquotas) x(c)->SetValue(f(c)->Value());
            for (const char* c : {"ReducaoIcms", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
                x(c)->SetValue(f(c)->Value());
            if (vImpostoEntradaAutomatico) x("FORMATO_ICMS_ST_RETIDO")->SetValue(f("FORMATO_ICMS_ST_RETIDO")->Value());
            l->Next();
        }
        for (const char* c : somas) x(c)->SetAsFloat(soma[QString::fromLatin1(c)]);
        x("ProdutoQtde")->SetAsFloat(quantidade);
        x("QuantidadeConvertida")->SetAsFloat(convertida);
        x("ProdutoUnitario")->SetAsFloat(quantidade > 0 ? soma[QStringLiteral("ProdutoValor")] / quantidade : 0);
        for (const auto& [valor, aliquota, base] : {std::tuple{"ValorPIS", "AliquotaPis", "BaseCalculoPIS"},
                                                    {"ValorCofins", "AliquotaCofins", "BaseCalculoCofins"}})
            if (x(valor)->AsFloat() == 0 && x(aliquota)->AsFloat() > 0)
                x(valor)->SetAsFloat(x(aliquota)->AsFloat() * x(base)->AsFloat() / 100.0);
        if (!vImpostoEntradaAutomatico) {
            if (x("ValorIcmsST")->AsFloat() > 0)
                x("FORMATO_ICMS_ST_RETIDO")->SetAsFloat(1);
            else
                x("FORMATO_ICMS_ST_RETIDO")->Clear();
        }
        a->Post();
    }
}

} // namespace kaldo
