-- Company 1360's received documents for the incoming list's XML import tab:
-- NF-e 4.00 and 3.10, CT-e 3.00, 4.00 and 2.00, a malformed CT-e, a pending
-- document, a cancelled one, one whose last manifest event is "Operação não
-- Realizada" and an NF-e of an issuer with no supplier, all emitted today;
-- and the freight platform's CT-e of the Multi CT-e tab, with and without a
-- note.
INSERT INTO kaldo_nfe.parametros (codigo_empresa, edoc_delimitador)
SELECT 1360, '|' WHERE NOT EXISTS (SELECT 1 FROM kaldo_nfe.parametros WHERE codigo_empresa = 1360);

INSERT INTO kaldo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, serie, nnf,
            situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download) VALUES
  (136101, '35261212345678000195550010001361011001361010', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'NFE', '1', 136101, '1', 250.00, '12345678000195', 'Fornecedora de Embalagens Ltda', 'S', 'S'),
  (136102, '35261212345678000195550010001361021001361020', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'NFE', '1', 136102, '1', 250.00, '12345678000195', 'Fornecedora de Embalagens Ltda', 'S', 'S'),
  (136103, '35261212345678000195570010001361031001361030', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'CTE', '1', 136103, '1', NULL, '12345678000195', NULL, 'S', 'S'),
  (136104, '35261212345678000195570010001361041001361040', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'CTE', '1', 136104, '1', NULL, '12345678000195', NULL, 'S', 'S'),
  (136105, '35261212345678000195570010001361051001361050', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'CTE', '1', 136105, '1', NULL, '12345678000195', NULL, 'S', 'S'),
  (136106, '35261212345678000195570010001361061001361060', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'CTE', '1', 136106, '1', NULL, '12345678000195', NULL, 'S', 'S'),
  (136107, '35261212345678000195550010001361071001361070', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'NFE', '1', 136107, '1', 250.00, '12345678000195', 'Fornecedora de Embalagens Ltda', 'N', 'N'),
  (136108, '35261212345678000195550010001361081001361080', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'NFE', '1', 136108, '3', 250.00, '12345678000195', 'Fornecedora de Embalagens Ltda', 'S', 'S'),
  (136109, '35261212345678000195550010001361091001361090', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'NFE', '1', 136109, '1', 250.00, '12345678000195', 'Fornecedora de Embalagens Ltda', 'S', 'N'),
  (136110, '35261212345678000195550010001361101001361100', 1360, date_trunc('day', LOCALTIMESTAMP(0)) + interval '9 hours', 'NFE', '1', 136110, '1', 250.00, '99888777000166', 'Emitente Sem Cadastro Ltda', 'S', 'S');
INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa, arquivo_xml) VALUES
  (136101, '35261212345678000195550010001361011001361010', 1360, '<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe35261212345678000195550010001361011001361010" versao="4.00">
<ide><cUF>35</cUF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>136101</nNF><dhEmi>2026-12-01T10:00:00-03:00</dhEmi></ide>
<emit><CNPJ>12345678000195</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<dest><CNPJ>11222333000181</CNPJ></dest>
<det nItem="1"><prod><cProd>CX-1</cProd><xProd>CAIXA DE PAPELAO</xProd><CFOP>5102</CFOP><uCom>UN</uCom><qCom>100.0000</qCom><vUnCom>2.50</vUnCom><vProd>250.00</vProd></prod>
<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>250.00</vBC><pICMS>18.00</pICMS><vICMS>45.00</vICMS></ICMS00></ICMS></imposto></det>
<total><ICMSTot><vProd>250.00</vProd><vNF>250.00</vNF></ICMSTot></total>
</infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>35261212345678000195550010001361011001361010</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>'),
  (136102, '35261212345678000195550010001361021001361020', 1360, '<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10"><NFe><infNFe Id="NFe35261212345678000195550010001361021001361020" versao="3.10">
<ide><cUF>35</cUF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>136102</nNF><dhEmi>2026-12-01T10:00:00-03:00</dhEmi></ide>
<emit><CNPJ>12345678000195</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<dest><CNPJ>11222333000181</CNPJ></dest>
<det nItem="1"><prod><cProd>CX-1</cProd><xProd>CAIXA DE PAPELAO</xProd><CFOP>5102</CFOP><uCom>UN</uCom><qCom>100.0000</qCom><vUnCom>2.50</vUnCom><vProd>250.00</vProd></prod>
<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>250.00</vBC><pICMS>18.00</pICMS><vICMS>45.00</vICMS></ICMS00></ICMS></imposto></det>
<total><ICMSTot><vProd>250.00</vProd><vNF>250.00</vNF></ICMSTot></total>
</infNFe></NFe><protNFe versao="3.10"><infProt><chNFe>35261212345678000195550010001361021001361020</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>'),
  (136103, '35261212345678000195570010001361031001361030', 1360, '<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe><infCte Id="CTe35261212345678000195570010001361031001361030" versao="3.00">
<ide><cUF>35</cUF><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>136103</nCT><dhEmi>2026-12-01T08:00:00-03:00</dhEmi></ide>
<emit><CNPJ>12345678000195</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<vPrest><vTPrest>1003.00</vTPrest><vRec>1003.00</vRec></vPrest>
</infCte></CTe><protCTe versao="3.00"><infProt><chCTe>35261212345678000195570010001361031001361030</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>'),
  (136104, '35261212345678000195570010001361041001361040', 1360, '<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte Id="CTe35261212345678000195570010001361041001361040" versao="4.00">
<ide><cUF>35</cUF><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>136104</nCT><dhEmi>2026-12-01T08:00:00-03:00</dhEmi></ide>
<emit><CNPJ>12345678000195</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<vPrest><vTPrest>1004.00</vTPrest><vRec>1004.00</vRec></vPrest>
</infCte></CTe><protCTe versao="4.00"><infProt><chCTe>35261212345678000195570010001361041001361040</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>'),
  (136105, '35261212345678000195570010001361051001361050', 1360, '<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="2.00"><CTe><infCte Id="CTe35261212345678000195570010001361051001361050" versao="2.00">
<ide><cUF>35</cUF><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>136105</nCT><dhEmi>2026-12-01T08:00:00-03:00</dhEmi></ide>
<emit><CNPJ>12345678000195</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<vPrest><vTPrest>1005.00</vTPrest><vRec>1005.00</vRec></vPrest>
</infCte></CTe><protCTe versao="2.00"><infProt><chCTe>35261212345678000195570010001361051001361050</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>'),
  (136106, '35261212345678000195570010001361061001361060', 1360, '<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe><infCte versao="3.00">'),
  (136108, '35261212345678000195550010001361081001361080', 1360, '<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe35261212345678000195550010001361081001361080" versao="4.00">
<ide><cUF>35</cUF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>136108</nNF><dhEmi>2026-12-01T10:00:00-03:00</dhEmi></ide>
<emit><CNPJ>12345678000195</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<dest><CNPJ>11222333000181</CNPJ></dest>
<det nItem="1"><prod><cProd>CX-1</cProd><xProd>CAIXA DE PAPELAO</xProd><CFOP>5102</CFOP><uCom>UN</uCom><qCom>100.0000</qCom><vUnCom>2.50</vUnCom><vProd>250.00</vProd></prod>
<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>250.00</vBC><pICMS>18.00</pICMS><vICMS>45.00</vICMS></ICMS00></ICMS></imposto></det>
<total><ICMSTot><vProd>250.00</vProd><vNF>250.00</vNF></ICMSTot></total>
</infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>35261212345678000195550010001361081001361080</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>'),
  (136110, '35261212345678000195550010001361101001361100', 1360, '<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe35261212345678000195550010001361101001361100" versao="4.00">
<ide><cUF>35</cUF><natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>136110</nNF><dhEmi>2026-12-01T10:00:00-03:00</dhEmi></ide>
<emit><CNPJ>99888777000166</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<dest><CNPJ>11222333000181</CNPJ></dest>
<det nItem="1"><prod><cProd>CX-1</cProd><xProd>CAIXA DE PAPELAO</xProd><CFOP>5102</CFOP><uCom>UN</uCom><qCom>100.0000</qCom><vUnCom>2.50</vUnCom><vProd>250.00</vProd></prod>
<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>250.00</vBC><pICMS>18.00</pICMS><vICMS>45.00</vICMS></ICMS00></ICMS></imposto></det>
<total><ICMSTot><vProd>250.00</vProd><vNF>250.00</vNF></ICMSTot></total>
</infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>35261212345678000195550010001361101001361100</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>');
INSERT INTO kaldo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_empresa, evento, usuario, data_evento,
            webservice_retorno) VALUES
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195550010001361011001361010', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '2 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195550010001361011001361010', 1360, '1', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195550010001361021001361020', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195570010001361031001361030', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195570010001361041001361040', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195570010001361051001361050', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195570010001361061001361060', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195550010001361081001361080', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195550010001361091001361090', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '2 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195550010001361091001361090', 1360, '4', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e'),
  (nextval('kaldo_nfe.sq_historico_manifesto'), '35261212345678000195550010001361101001361100', 1360, '2', 'KALDO_DEMO', LOCALTIMESTAMP(0) - interval '1 hours', 'AUTORIZADA|Evento registrado e vinculado a NF-e');
-- The platform's CT-e: one without a note (the CT-e 3.00 above), one of
-- CT-e 2.00, one whose key is the open note 136011's and one the closed
-- note 136016's; a complementary CT-e of the CT-e 3.00 and one without XML.
INSERT INTO kaldo_ven.item_multicte (id_item_multicte, cte_situacao, integrado, protocolo_integracao, cte_numero, cte_serie,
            cte_chave_acesso, cte_data_emissao, cte_xml, cte_finalizado) VALUES
  (136101, 'A', 1, 1360101, 136103, 1, '35261212345678000195570010001361031001361030', date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours', '<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe><infCte Id="CTe35261212345678000195570010001361031001361030" versao="3.00">
<ide><cUF>35</cUF><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>136103</nCT><dhEmi>2026-12-01T08:00:00-03:00</dhEmi></ide>
<emit><CNPJ>12345678000195</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<vPrest><vTPrest>1003.00</vTPrest><vRec>1003.00</vRec></vPrest>
</infCte></CTe><protCTe versao="3.00"><infProt><chCTe>35261212345678000195570010001361031001361030</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>', 0),
  (136102, 'A', 1, 1360102, 136105, 1, '35261212345678000195570010001361051001361050', date_trunc('day', LOCALTIMESTAMP(0)) + interval '8 hours', '<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="2.00"><CTe><infCte Id="CTe35261212345678000195570010001361051001361050" versao="2.00">
<ide><cUF>35</cUF><CFOP>5353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>136105</nCT><dhEmi>2026-12-01T08:00:00-03:00</dhEmi></ide>
<emit><CNPJ>12345678000195</CNPJ><xNome>Fornecedora de Embalagens Ltda</xNome><enderEmit><UF>SP</UF></enderEmit></emit>
<vPrest><vTPrest>1005.00</vTPrest><vRec>1005.00</vRec></vPrest>
</infCte></CTe><protCTe versao="2.00"><infProt><chCTe>35261212345678000195570010001361051001361050</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>', 0),
  (136103, 'A', 1, 1360103, 123, 1, '35240112345678000195550010000001231000000011', date_trunc('day', LOCALTIMESTAMP(0)), NULL, 0),
  (136104, 'A', 1, 1360104, 128, 1, '35240112345678000195550010000001281000000018', date_trunc('day', LOCALTIMESTAMP(0)), NULL, 0),
  (136105, 'C', 1, 1360105, 999, 1, '35261212345678000195570010000009991000009990', date_trunc('day', LOCALTIMESTAMP(0)), NULL, 1);
INSERT INTO kaldo_ven.multicte_complementar (id_multicte_complementar, integrado, protocolo_integracao, cte_numero, cte_serie,
            cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml, cte_finalizado) VALUES
  (136101, 1, 1360201, 136104, 1, '35261212345678000195570010001361041001361040', date_trunc('day', LOCALTIMESTAMP(0)) + interval '7 hours', 'A', NULL, 0);
-- The authority's answers the manifest stand-in gives for three keys: a
-- duplicate, a rejection and an error (the others are registered).
INSERT INTO kaldo_fis.mde_resposta_manifesto (chave_acesso, resposta) VALUES
  ('35261212345678000195550010001361021001361020', 'AUTORIZADA, 573 Duplicidade de evento'),
  ('35261212345678000195550010001361101001361100', 'REJEITADA|Evento não permitido para o emitente'),
  ('35261212345678000195570010001361051001361050', 'EXCEPTION: tempo esgotado no servidor');
-- Two entered notes of this and the previous month whose XML is stored, for
-- the XML export.
INSERT INTO kaldo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
            data_entrada, codigo_fornecedor, situacao, origem, valor_total, senha, chave_acesso_nfe, importada)
VALUES (136195, 1360, 136195, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)), date_trunc('day', LOCALTIMESTAMP(0)),
        136001, 'A', 'M', 250, 195, '35261212345678000195550010001361951001361950', 1),
       (136196, 1360, 136196, '1', 'NFE', date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 month',
        date_trunc('day', LOCALTIMESTAMP(0)) - interval '1 month', 136001, 'F', 'M', 250, 196,
        '35261212345678000195550010001361961001361960', 1);
INSERT INTO kaldo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, codigo_empresa, arquivo_xml)
SELECT n.sequencial_nota_entrada, n.chave_acesso_nfe, 1360,
       replace(x.arquivo_xml, '35261212345678000195550010001361011001361010', n.chave_acesso_nfe)
  FROM kaldo_mat.nota_entrada n, kaldo_fis.mde_xmlnfe x
 WHERE n.sequencial_nota_entrada IN (136195, 136196) AND x.id_mde_xmlnfe = 136101;
